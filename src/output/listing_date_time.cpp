#include "output/listing_date_time.h"

#include <cmath>
#include <cstdio>

namespace catlabel {

ListingDateTime listingDateTime(const CalendarDate& date, double secondsSinceMidnight) {
  constexpr long secondsPerDay = 86400;
  const long seconds = static_cast<long>(std::floor(secondsSinceMidnight)) % secondsPerDay;
  char dateText[16], timeText[16];
  std::snprintf(dateText, sizeof dateText, "%02d-%02d-%04d", date.month % 100, date.day % 100, date.year % 10000);
  std::snprintf(timeText, sizeof timeText, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return ListingDateTime{dateText, timeText};
}

ListingDateTime listingDateTime(Console& console) {
  const CalendarDate date = console.today();
  return listingDateTime(date, console.timeOfDay());
}

}  // namespace catlabel
