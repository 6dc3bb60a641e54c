#include "output/progress_counts.h"

#include <cstdio>

#include "core/number_format.h"
#include "core/program.h"

namespace catlabel {

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

// The time of day wraps at midnight; a run is never a day long.
long secondsSince(double start, double now) {
  double elapsed = now - start;
  if (elapsed < 0) elapsed += secondsPerDay;
  return static_cast<long>(elapsed);
}

std::string durationText(long seconds) {
  char text[32];
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

std::string countText(int count) {
  std::string text = formatUsing(count, "#,###,###,###");
  return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

void startProgressCounts(Program& program) {
  RunValues& run = program.run;
  run.progressFolders = 0;
  run.progressEntries = 0;
  run.progressStart = program.console.timeOfDay();
  run.progressShownAt = -1;
}

std::string progressCountsText(Program& program) {
  const RunValues& run = program.run;
  return "Folders: " + countText(run.progressFolders) + "  Files: " + countText(run.progressEntries) +
         "  Time: " + durationText(secondsSince(run.progressStart, program.console.timeOfDay()));
}

bool progressCountsDue(Program& program) {
  RunValues& run = program.run;
  const double now = program.console.timeOfDay();
  if (now == run.progressShownAt) return false;
  run.progressShownAt = now;
  return true;
}

}  // namespace catlabel
