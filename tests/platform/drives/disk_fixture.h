#pragma once
// Fixture directories for the disk services tests: a temporary host folder,
// removed afterwards, with helpers to fill it and to date its files.
#include <sys/time.h>

#include <ctime>
#include <string>

#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::testing {

// Sets a file's modification time to a local date and time.
inline void setLocalTime(const std::string& path, int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  timeval times[2];
  times[0].tv_sec = times[1].tv_sec = std::mktime(&local);
  times[0].tv_usec = times[1].tv_usec = 0;
  lutimes(path.c_str(), times);
}

}  // namespace catlabel::testing
