#pragma once
// An in-memory console that keeps a copy of the screen each time the program
// brings it up to date (every poll and wait), so that a box can be looked at
// while it is up, even when it is taken down afterwards.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/memory_console.h"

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
    answerWhatIsShown();
  }
  // What the user does while a text is on the screen before pressing the keys
  // that answer it (free some space, pull a stick): once the text shows and
  // the script has no key left, the action runs and the keys arrive. Answers
  // given this way are used in turn, each once.
  void whenShown(int row, int column, std::string text, std::function<void()> action, std::vector<Key> keys) {
    answers_.push_back(Answer{row, column, std::move(text), std::move(action), std::move(keys)});
  }
  std::size_t answersLeft() const { return answers_.size(); }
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

 private:
  struct Answer {
    int row, column;
    std::string text;
    std::function<void()> action;
    std::vector<Key> keys;
  };
  void answerWhatIsShown() {
    if (answers_.empty() || keysLeft() > 0) return;
    const Answer& next = answers_.front();
    if (rowText(next.row).substr(next.column - 1, next.text.size()) != next.text) return;
    if (next.action) next.action();
    for (const Key& key : next.keys) script(key);
    answers_.pop_front();
  }
  std::deque<Answer> answers_;
};

inline std::string attributeRun(int foreground, int background, std::size_t length) {
  return std::string(length, static_cast<char>(Console::makeAttribute(foreground, background)));
}

}  // namespace catlabel::testing
