#include "platform/memory_console.h"

namespace catlabel {

namespace {
constexpr double tick = 1.0 / Console::ticksPerSecond;
// A program that waits this often with an empty script waits for a key that
// the test never gives. Polls are cheaper and a long listing makes many.
constexpr long waitLimit = 20000;
constexpr long pollLimit = 50000000;
}  // namespace

bool MemoryConsole::pauseRunning() const { return pauseUntil_ >= 0 && clock_ < pauseUntil_; }

std::optional<Key> MemoryConsole::readKey() {
  if (!typedAhead_.empty()) {
    Key key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
  }
  while (!script_.empty() && !pauseRunning()) {
    auto item = script_.front();
    script_.pop_front();
    if (const double* pause = std::get_if<double>(&item)) {
      pauseUntil_ = clock_ + *pause;
      continue;
    }
    pauseUntil_ = -1;
    waitsWithoutKeys_ = 0;
    pollsWithoutKeys_ = 0;
    return std::get<Key>(item);
  }
  return std::nullopt;
}

void MemoryConsole::idle(double seconds) {
  if (script_.empty() && typedAhead_.empty()) {
    if (seconds > 0 ? ++waitsWithoutKeys_ > waitLimit : ++pollsWithoutKeys_ > pollLimit) throw ScriptExhausted();
  }
  if (pauseRunning()) {
    clock_ = std::min(pauseUntil_, clock_ + std::max(seconds, tick));
    return;
  }
  // Waiting for a key that the script has: it arrives at once. Without one,
  // the clock runs on, so time-outs can be tested.
  if (script_.empty() && typedAhead_.empty()) clock_ += std::max(seconds, tick);
}

}  // namespace catlabel
