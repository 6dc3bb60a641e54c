#include "platform/console/memory_console.h"

namespace catlabel {

namespace {
constexpr double tick = 1.0 / Console::ticksPerSecond;
// A program that waits this often with an empty script waits for a key that
// the test never gives. Polls are cheaper and a long listing makes many.
constexpr long waitLimit = 20000;
constexpr long pollLimit = 50000000;
}  // namespace

bool MemoryConsole::pauseRunning() const { return pauseUntil_ >= 0 && clock_ < pauseUntil_; }

void MemoryConsole::takeTimedKeysDue() {
  while (!timedKeys_.empty() && timedKeys_.front().seconds <= clock_) {
    typedAhead_.push_back(timedKeys_.front().key);
    timedKeys_.pop_front();
  }
}

std::optional<Key> MemoryConsole::readKey() {
  takeTimedKeysDue();
  if (!typedAhead_.empty()) {
    Key key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
  }
  while (!script_.empty() && !pauseRunning()) {
    ScriptItem item = script_.front();
    script_.pop_front();
    if (item.key.empty()) {
      pauseUntil_ = clock_ + item.pause;
      continue;
    }
    pauseUntil_ = -1;
    waitsWithoutKeys_ = 0;
    pollsWithoutKeys_ = 0;
    return item.key;
  }
  return std::nullopt;
}

void MemoryConsole::discardTypedAhead() {
  takeTimedKeysDue();
  for (const Key& key : typedAhead_) keyDiscarded(key);
  typedAhead_.clear();
}

void MemoryConsole::idle(double seconds) {
  if (noKeysComing()) {
    if (seconds > 0 ? ++waitsWithoutKeys_ > waitLimit : ++pollsWithoutKeys_ > pollLimit) throw ScriptExhausted();
  }
  if (pauseRunning()) {
    clock_ = std::min(pauseUntil_, clock_ + std::max(seconds, tick));
    return;
  }
  // Waiting for a key that the script has: it arrives at once. Without one,
  // the clock runs on, so time-outs can be tested.
  if (script_.empty() && typedAhead_.empty()) clock_ += std::max(seconds, tick);
  takeTimedKeysDue();
}

}  // namespace catlabel
