#pragma once
// The host's clock as the consoles tell it.

namespace catlabel {

// The local time of day in seconds since midnight, with the fraction.
double localSecondsSinceMidnight();

// Sleeps; nothing for 0 or less.
void sleepSeconds(double seconds);

}  // namespace catlabel
