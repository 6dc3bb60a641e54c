#include "core/number_format.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

// A number, the picture it is written in, and the text that gives.
struct PictureCase {
  long long number;
  std::string_view picture;
  const char* text;
};

TEST(TwoDigits, PadsOneDigitAndKeepsTheLastTwo) {
  const struct {
    long long number;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {1992, "92"}, {2001, "01"}, {2107, "07"}};
  for (const auto& c : cases) EXPECT_EQ(twoDigits(c.number), c.text) << c.number;
}

TEST(FormatUsing, RightAlignsGroupsAndMarksFiguresTooWide) {
  const PictureCase cases[] = {
      {0, pictures::entrySize, "         0"},
      {1234, pictures::entrySize, "     1,234"},
      {12345678, pictures::entrySize, "12,345,678"},
      {123456789, pictures::entrySize, "%123,456,789"},
      {4294967295LL, pictures::entrySize, "%4,294,967,295"},
      {999999, pictures::narrowSize, " 999,999"},
      {1234567, pictures::narrowSize, "%1,234,567"},
      {81920000, pictures::screenTotal, "81,920,000 Total Space"},
      {81920000, pictures::smallListTotal, "%81,920,000 Total Space"},
      {1457664, pictures::directoryBytesWord, "  1,457,664 Bytes"},
      {999999999, pictures::directoryBytes, " 999,999,999"},
      {4500000000LL, pictures::directoryBytes, "%4,500,000,000"},
      {-1234, pictures::entrySize, "    -1,234"},
      {1234, "#####", " 1234"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatUsing(c.number, c.picture), c.text) << c.number << " " << c.picture;
    // Added to a text, the same where the figure fits, and nothing where it does not.
    std::string added = "x";
    const bool fits = c.text[0] != '%';
    EXPECT_EQ(appendInField(added, c.number, c.picture), fits) << c.number << " " << c.picture;
    EXPECT_EQ(added, fits ? "x" + std::string(c.text) : "x") << c.number << " " << c.picture;
  }
}

// The frames and the screen box: a figure too wide for its picture is
// rounded in the unit that keeps it below 1,000 and right-aligned in the
// picture's own width; one that fits is as formatUsing writes it.
TEST(FormatFitted, RoundsAFigureTooWideWithAUnitInThePicturesWidth) {
  const PictureCase cases[] = {
      {999999, pictures::narrowSize, " 999,999"},
      {1234567, pictures::narrowSize, "  1.2 MB"},
      {999950, "#####,", "1.0 MB"},  // 999.95 kB rounds up into the next unit
      {999950, "#####", " 1 MB"},    // the decimal goes when only that fits
      {81920000, pictures::smallListTotal, "  81.9 MB Total Space"},
      {81949999, pictures::smallListTotal, "  81.9 MB Total Space"},
      {81950000, pictures::smallListTotal, "  82.0 MB Total Space"},
      {123456789, pictures::entrySize, "  123.5 MB"},
      {4294967295LL, pictures::entrySize, "    4.3 GB"},
      {512000000000LL, pictures::screenTotal, "  512.0 GB Total Space"},
      {7000000000000000LL, pictures::smallListTotal, "7000.0 TB Total Space"},
      {70000000000000000LL, pictures::smallListTotal, " 70000 TB Total Space"},  // no room for the decimal
      {12345, "####", "%12345"},  // no unit makes it fit
      {-1234567, pictures::narrowSize, " -1.2 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFitted(c.number, c.picture), c.text) << c.number << " " << c.picture;
}

// Each listing's free-space and byte pictures at the size where they
// overflow: the report file rounds as the frames and the screen box do, and
// a unit takes the place of the word "Bytes", the line ending where it did.
TEST(FormatFitted, EveryListingsPicturesOverflowIntoAUnitAndLoseTheWordBytes) {
  const PictureCase cases[] = {
      // the report file
      {99999999, pictures::fileTotal, "99,999,999 Total Disk Space "},
      {100000000, pictures::fileTotal, "  100.0 MB Total Disk Space "},
      {270549385216LL, pictures::fileTotal, "  270.5 GB Total Disk Space "},
      {99999999, pictures::fileFree, "99,999,999 Bytes Free"},
      {100000000, pictures::fileFree, "        100.0 MB Free"},
      {999999999, pictures::directoryBytesShouted, " 999,999,999 BYTES"},
      {1000000000, pictures::directoryBytesShouted, "            1.0 GB"},
      {10000000000LL, pictures::directoryBytesShouted, "           10.0 GB"},
      // the screen box
      {100000000, pictures::screenTotal, "  100.0 MB Total Space"},
      {9999999999LL, pictures::screenFree, "9,999,999,999 Bytes Free"},
      {10000000000LL, pictures::screenFree, "            10.0 GB Free"},
      // the printer frames
      {10000000, pictures::smallListFree, "        10.0 MB Free"},
      {1000000000, pictures::largeListFree, "           1.0 GB Free"},
      {73500000000LL, pictures::largeListFree, "          73.5 GB Free"},
      {1000000000, pictures::directoryBytesWord, "           1.0 GB"},
  };
  for (const auto& c : cases) {
    const std::string fitted = formatFitted(c.number, c.picture);
    EXPECT_EQ(fitted, c.text) << c.number << " " << c.picture;
    if (fitted.find('%') == std::string::npos) {
      EXPECT_EQ(fitted.size(), c.picture.size()) << c.picture;
    }
  }
}

}  // namespace
}  // namespace catlabel
