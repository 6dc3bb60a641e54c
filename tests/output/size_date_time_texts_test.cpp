#include <gtest/gtest.h>

#include "output/listing_texts.h"

namespace catlabel {
namespace {

FileInfo at(int year, int month, int day, int hour, int minute, int second, std::uint32_t size) {
  return {year, month, day, hour, minute, second, size};
}

// One writer for a run of entries: each text must be that of its own entry,
// whichever minute the entry before it had.
TEST(SizeDateTimeTexts, EachEntryGetsItsOwnSizeDateAndTime) {
  SizeDateTimeTexts texts(DateOrder::monthDayYear, "/", formatFitted);
  const struct {
    FileInfo info;
    const char* text;
  } cases[] = {
      {at(1994, 5, 17, 10, 30, 0, 0), "         0  05/17/94  10:30:00"},
      {at(1994, 5, 17, 10, 30, 58, 999), "       999  05/17/94  10:30:58"},
      // The same hour and minute on another day, month and year.
      {at(1994, 5, 18, 10, 30, 2, 1000), "     1,000  05/18/94  10:30:02"},
      {at(1994, 6, 18, 10, 30, 2, 1000), "     1,000  06/18/94  10:30:02"},
      {at(2094, 6, 18, 10, 30, 2, 1000), "     1,000  06/18/94  10:30:02"},
      {at(1995, 6, 18, 10, 30, 2, 1000), "     1,000  06/18/95  10:30:02"},
      // The same date in another hour.
      {at(1995, 6, 18, 11, 30, 2, 99999999), "99,999,999  06/18/95  11:30:02"},
      // Too wide for the picture: rounded to a unit.
      {at(1995, 6, 18, 11, 30, 4, 100000000), "  100.0 MB  06/18/95  11:30:04"},
      {at(1995, 6, 18, 11, 31, 4, 4294967295u), "    4.3 GB  06/18/95  11:31:04"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts.text(c.info), c.text) << c.text;
}

TEST(SizeDateTimeTexts, DateOrdersSeparatorsAndTheWholePicture) {
  const FileInfo info = at(2003, 1, 2, 3, 4, 6, 123456789);
  EXPECT_EQ(SizeDateTimeTexts(DateOrder::dayMonthYear, ".", formatFitted).text(info), "  123.5 MB  02.01.03  03:04:06");
  EXPECT_EQ(SizeDateTimeTexts(DateOrder::yearMonthDay, "-", formatUsing).text(info), "%123,456,789  03-01-02  03:04:06");
  EXPECT_EQ(sizeDateTimeText(info, DateOrder::monthDayYear, "/", formatUsing), "%123,456,789  01/02/03  03:04:06");
}

}  // namespace
}  // namespace catlabel
