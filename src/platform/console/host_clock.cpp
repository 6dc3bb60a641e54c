#include "platform/console/host_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace catlabel {

// A listing asks for the time once per entry; the local time of the
// minute's start is worked out once a minute (no time zone changes its offset
// within one), the seconds since it are counted from the clock.
double localSecondsSinceMidnight() {
  constexpr double secondsPerDay = 24 * 60 * 60;
  thread_local time_t minute = 1;  // never a whole minute
  thread_local double minuteStart = 0;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const time_t nowMinute = now.tv_sec - ((now.tv_sec % 60) + 60) % 60;
  if (nowMinute != minute) {
    tm local{};
    localtime_r(&nowMinute, &local);
    minute = nowMinute;
    minuteStart = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  const double seconds =
      minuteStart + static_cast<double>(now.tv_sec - nowMinute) + static_cast<double>(now.tv_nsec) / 1e9;
  return seconds < secondsPerDay ? seconds : seconds - secondsPerDay;
}

void sleepSeconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace catlabel
