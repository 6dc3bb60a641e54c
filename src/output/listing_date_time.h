#pragma once
// The date and time printed in a listing: MM-DD-YYYY, three blanks, HH:MM:SS.
#include <string>

#include "platform/console/console.h"

namespace catlabel {

struct ListingDateTime {
  std::string date;  // MM-DD-YYYY
  std::string time;  // HH:MM:SS
  std::string text() const { return date + "   " + time; }
};

ListingDateTime listingDateTime(const CalendarDate& date, double secondsSinceMidnight);

// Now, by the console's clock.
ListingDateTime listingDateTime(Console& console);

}  // namespace catlabel
