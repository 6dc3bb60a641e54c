#pragma once
// The in-memory console for tests: scripted keys, a virtual clock that runs on
// waits and polls, and a log of the sound effects played. Nothing ever sleeps.
#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/console/console.h"

namespace catlabel {

// Thrown when the program waits for a key and the script has none left, so a
// test that forgot a key fails instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script is exhausted") {}
};

class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(double startSeconds = 12 * 3600.0) : clock_(startSeconds) {}

  // Keys that arrive one at a time, when the program polls or waits.
  void script(const Key& key) { script_.push_back(ScriptItem{key, 0}); }
  void script(std::initializer_list<Key> keys) {
    for (const Key& key : keys) script(key);
  }
  // Ordinary characters, each one key.
  void scriptText(std::string_view text) {
    for (char character : text) script(Key(1, character));
  }
  // A pause in the script: polls return nothing until the clock has run on.
  void scriptPause(double seconds) { script_.push_back(ScriptItem{{}, seconds}); }
  // Keys already typed ahead: waitKey discards them.
  void typeAhead(const Key& key) { typedAhead_.push_back(key); }
  // A key typed at a moment of the clock, whatever the program is doing then
  // (playing a sound, say); from then on it is typed ahead.
  void typeAt(double seconds, const Key& key) { timedKeys_.push_back({seconds, key}); }

  std::size_t keysLeft() const { return script_.size() + typedAhead_.size() + timedKeys_.size(); }
  const std::vector<int>& sounds() const { return sounds_; }
  void clearSounds() { sounds_.clear(); }
  double clock() const { return clock_; }
  void setClock(double seconds) { clock_ = seconds; }
  void setDate(const CalendarDate& date) { date_ = date; }

 protected:
  std::optional<Key> readKey() override;
  void discardTypedAhead() override;
  void idle(double seconds) override;
  void sleep(double seconds) override { clock_ += seconds; }
  double secondsSinceMidnight() override { return clock_; }
  CalendarDate systemDate() override { return date_; }
  void ringBell(int effect) override { sounds_.push_back(effect); }

 private:
  bool pauseRunning() const;
  void takeTimedKeysDue();
  bool noKeysComing() const { return script_.empty() && typedAhead_.empty() && timedKeys_.empty(); }

  // A key, or (with no key) a pause of that many seconds.
  struct ScriptItem {
    Key key;
    double pause = 0;
  };
  std::deque<ScriptItem> script_;
  std::deque<Key> typedAhead_;
  struct TimedKey {
    double seconds;
    Key key;
  };
  std::deque<TimedKey> timedKeys_;  // in the order of their moments
  std::vector<int> sounds_;
  double clock_;
  CalendarDate date_{1992, 4, 4};
  double pauseUntil_ = -1;
  long waitsWithoutKeys_ = 0;
  long pollsWithoutKeys_ = 0;
};

}  // namespace catlabel
