// Long names as each output shows them (the table of names and cells is
// shared with the printer and PDF run). No control character and no
// bidirectional override reaches any of them.
#include "output/long_name_cells.h"

#include <gtest/gtest.h>

#include "core/long_names.h"
#include "platform/io/cp437.h"
#include "support/long_name_table.h"

namespace catlabel {
namespace {

FileEntry withLongName(const std::string& hostName) {
  FileEntry entry;
  entry.name = "SHORT~1.TXT";
  entry.longName = longNameText(hostName);
  return entry;
}

TEST(LongNameCells, EachNameOnEachOutput) {
  for (const testing::LongNameCase& c : testing::longNameCases()) {
    const FileEntry entry = withLongName(c.host);
    EXPECT_EQ(longNameOf(entry), c.report) << c.host;
    EXPECT_EQ(cp437ToUtf8(longNameCell(entry, 14)), c.screen) << c.host;
    EXPECT_EQ(cp437ToUtf8(longNameCell(entry, 12)), c.printer) << c.host;
    for (const std::string& cell : {longNameCell(entry, 14), longNameCell(entry, 12)})
      for (char byte : cell) EXPECT_GE(static_cast<unsigned char>(byte), 32u) << c.host;
  }
}

TEST(LongNameCells, AnEntryWithoutALongNameShowsItsShortName) {
  FileEntry file;
  file.name = "README.TXT";
  FileEntry member;
  member.name = "SETUP.EXE";
  member.memberIndex = 1;
  EXPECT_EQ(longNameCell(file, 12), "README.TXT  ");
  EXPECT_EQ(longNameOf(member), "setup.exe");
  EXPECT_EQ(longestName({file, member, withLongName("A longer one.txt")}), 16u);
}

}  // namespace
}  // namespace catlabel
