#pragma once
// An in-memory console that keeps a copy of the screen each time the program
// brings it up to date (every poll and wait), so that a box can be looked at
// while it is up, even when it is taken down afterwards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_console.h"

namespace catlabel::testing {

struct ScreenCopy {
  std::vector<std::string> text;        // rows 1..25 at index 0..24
  std::vector<std::string> attributes;  // one byte per cell
  std::string textAt(int row, int column, std::size_t length) const { return text[row - 1].substr(column - 1, length); }
  std::string attributesAt(int row, int column, std::size_t length) const {
    return attributes[row - 1].substr(column - 1, length);
  }
  bool operator==(const ScreenCopy&) const = default;
};

class SnapshotConsole : public MemoryConsole {
 public:
  void present() override {
    ScreenCopy copy;
    for (int row = 1; row <= rows; ++row) {
      copy.text.push_back(rowText(row));
      copy.attributes.push_back(rowAttributes(row));
    }
    if (snapshots.empty() || !(snapshots.back() == copy)) snapshots.push_back(std::move(copy));
  }
  // The first screen shown with the text at that row and column.
  std::optional<ScreenCopy> shownWith(int row, int column, const std::string& text) const {
    for (const ScreenCopy& screen : snapshots)
      if (screen.textAt(row, column, text.size()) == text) return screen;
    return std::nullopt;
  }
  bool wasShown(int row, int column, const std::string& text) const { return shownWith(row, column, text).has_value(); }
  // The index of the first screen shown with the text, or none.
  std::optional<std::size_t> firstShown(int row, int column, const std::string& text) const {
    for (std::size_t index = 0; index < snapshots.size(); ++index)
      if (snapshots[index].textAt(row, column, text.size()) == text) return index;
    return std::nullopt;
  }
  std::vector<ScreenCopy> snapshots;

  // Runs when the program starts to wait for a key, so that a test can act
  // then (switch the printer on) and give the key.
  std::function<void()> onKeyWait;

 protected:
  void discardTypedAhead() override {
    MemoryConsole::discardTypedAhead();
    if (onKeyWait) onKeyWait();
  }
};

inline std::string attributeRun(int foreground, int background, std::size_t length) {
  return std::string(length, static_cast<char>(Console::makeAttribute(foreground, background)));
}

}  // namespace catlabel::testing
