#include "platform/console/host_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace catlabel {

// A listing asks the time once an entry (whether to show its progress or to
// look for a key), so the local time of the last whole second is kept:
// within one second it cannot change.
double localSecondsSinceMidnight() {
  thread_local std::time_t lastSecond = -1;
  thread_local double lastSecondSinceMidnight = 0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec != lastSecond) {
    tm local{};
    localtime_r(&now.tv_sec, &local);
    lastSecond = now.tv_sec;
    lastSecondSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  return lastSecondSinceMidnight + static_cast<double>(now.tv_nsec) / 1e9;
}

void sleepSeconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace catlabel
