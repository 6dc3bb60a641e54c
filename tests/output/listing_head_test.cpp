// The head values of a listing: disk totals, the centred title, the volume
// line, the free-space pictures and the date and time text.
#include <gtest/gtest.h>

#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "core/number_format.h"

namespace catlabel {
namespace {

TEST(DiskTotals, AreClustersTimesClusterBytesInSixtyFourBits) {
  struct Case {
    FreeSpace space;
    std::uint64_t total, free;
  };
  const Case cases[] = {
      {{512, 4, 1000, 40000}, 81'920'000, 2'048'000},  // 2048-byte clusters
      {{512, 1, 0, 0}, 0, 0},
      // Each figure is above 2 GiB and the total above 4 GiB: no 32-bit count holds them.
      {{512, 128, 40000, 65535}, 4'294'901'760, 2'621'440'000},
      {{4096, 128, 65535, 65535}, 34'359'214'080, 34'359'214'080},
  };
  for (const Case& c : cases) {
    const DiskTotals totals = diskTotals(c.space);
    EXPECT_EQ(totals.totalBytes, c.total) << c.space.totalClusters;
    EXPECT_EQ(totals.freeBytes, c.free) << c.space.freeClusters;
  }
}

TEST(FreeSpaceLine, PrintsBothFiguresThroughTheirPicturesAndWideOnesWhole) {
  struct Case {
    std::uint64_t total, free;
    std::string_view totalPicture, freePicture;
    std::string line;
  };
  const Case cases[] = {
      {81'920'000, 2'048'000, pictures::screenTotal, pictures::screenFree,
       "81,920,000 Total Space    2,048,000 Bytes Free"},
      {81'920'000, 0, pictures::fileTotal, pictures::fileFree,
       "81,920,000 Total Disk Space          0 Bytes Free"},
      {4'294'901'760, 2'621'440'000, pictures::fileTotal, pictures::fileFree,
       "%4,294,901,760 Total Disk Space %2,621,440,000 Bytes Free"},
      {4'294'901'760, 2'621'440'000, pictures::screenTotal, pictures::screenFree,
       "%4,294,901,760 Total Space2,621,440,000 Bytes Free"},
  };
  for (const Case& c : cases) {
    RunValues run;
    run.totalBytes = c.total;
    run.freeBytes = c.free;
    EXPECT_EQ(freeSpaceLine(run, c.totalPicture, c.freePicture), c.line);
  }
}

TEST(TitleValues, CutTheTitleToTheListAndCentreIt) {
  struct Case {
    int listWidth;
    std::string title;
    std::size_t length;
    int tab, present;
  };
  const Case cases[] = {
      {46, std::string(60, 'T'), 44, 2, 2},
      {46, "", 0, 24, 0},
      {46, "DISK ONE", 8, 20, 20},
      {50, "ABC", 3, 25, 25},
      {50, std::string(48, 'T'), 48, 2, 2},
      {1, "ABC", 0, 2, 0},
  };
  for (const Case& c : cases) {
    RunValues run;
    run.listWidth = c.listWidth;
    setTitleValues(run, c.title);
    EXPECT_EQ(run.titleText, c.title.substr(0, c.length)) << c.listWidth << " " << c.title;
    EXPECT_EQ(run.titleTab, c.tab) << c.listWidth << " " << c.title;
    EXPECT_EQ(run.titlePresent, c.present) << c.listWidth << " " << c.title;
  }
}

TEST(VolumeText, NamesTheLabelWithoutTrailingBlanks) {
  EXPECT_EQ(volumeTextFor("BACKUP 3   "), "Volume ID is BACKUP 3");
  EXPECT_EQ(volumeTextFor(""), "");
  EXPECT_EQ(volumeTextFor("    "), "");
}

TEST(ListingDateTime, IsMonthDayYearThreeBlanksAndTheTime) {
  EXPECT_EQ(listingDateTime({1992, 4, 4}, 13 * 3600 + 5 * 60 + 9.97).text(), "04-04-1992   13:05:09");
  EXPECT_EQ(listingDateTime({2031, 12, 31}, 86399.5).text(), "12-31-2031   23:59:59");
  EXPECT_EQ(listingDateTime({2000, 1, 2}, 0).text(), "01-02-2000   00:00:00");
}

}  // namespace
}  // namespace catlabel
