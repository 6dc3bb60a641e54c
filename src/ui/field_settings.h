#pragma once
// The settings the text entry field takes from its callers and keeps between
// calls: its right edge, whether Escape cancels, and the laser-mode hook.
#include <functional>
#include <string>

namespace catlabel {

// The laser command editor's handler of a function or cursor key: it gets the
// key's scan code and the text being edited (which it may change), and
// answers 999 when the entry is to end.
using LaserCommandKey = std::function<int(int scanCode, std::string& laserBefore)>;

struct FieldSettings {
  int fieldRightEdge = 0;   // 0 means column 75
  int escapeEndsField = 0;  // 1: Escape ends the entry, the text becomes the Escape character
  // For texts stored as quoted items, which cannot hold a double quote.
  bool refuseDoubleQuote = false;
  // Set only while the laser command editor edits a line: laser mode.
  LaserCommandKey laserCommandKey;
};

}  // namespace catlabel
