#pragma once
// What a caller of the text entry field asks of it: where it ends, how it
// starts, which keys end it, and the laser command editor's key handler.
#include <functional>
#include <string>

namespace catlabel {

// The laser command editor's handler of a function or cursor key: it gets the
// key's scan code and the text being edited (which it may change), and
// answers laserEditorDone when the entry is to end. The field goes on on the
// row where the handler leaves the cursor.
using LaserCommandKey = std::function<int(int scanCode, std::string& laserBefore)>;
inline constexpr int laserEditorDone = 999;

inline constexpr int defaultFieldRightEdge = 75;

struct FieldOptions {
  int rightEdge = defaultFieldRightEdge;  // the cursor may stand in this column, after the window
  // The field starts with the caller's text, and Up and Down end the entry;
  // otherwise it starts empty and ignores them.
  bool startWithText = false;
  // Escape ends the entry, and the text becomes the Escape character.
  bool escapeEnds = false;
  // For texts stored as quoted items, which cannot hold a double quote.
  bool refuseDoubleQuote = false;
  // A "~" typed into the empty field opens the credits box; a field that
  // takes host paths lets it begin "~/" instead.
  bool creditsOnTilde = true;
  // Laser mode: set only while the laser command editor edits a line.
  LaserCommandKey laserCommandKey;
};

// How an entry ended.
enum class FieldEnd { enter, up, down, escape, laserDone, full };

}  // namespace catlabel
