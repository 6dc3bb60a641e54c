// The readers against archives made by the real archivers, checked against
// each archiver's own listing.
#include <gtest/gtest.h>

#include "catalog/archive_fixtures.h"

namespace catlabel::archive_testing {
namespace {

struct ToolCase {
  const char* label;
  const char* tool;
  const char* archive;
  const char* make;
  const char* list;
  std::vector<ListedMember> (*parse)(const std::string&);
  std::size_t nameLimit;
};

// The member set is chosen to catch what archives really hold: a one-letter
// name followed by another member, a small last member, a member in a folder,
// a name longer than the catalogue keeps, a compressed member, a comment.
const ToolCase toolCases[] = {
    {"zip", "zip", "T.ZIP",
     "zip -q T.ZIP A.TXT B docs/README.TXT averyverylongfilename.text NUMBERS.DAT C.TXT"
     " && echo 'catalogue test comment' | zip -qz T.ZIP",
     "unzip -Z -T T.ZIP", parseUnzipListing, 12},
    {"arc", "arc", "T.ARC", "arc a T.ARC A.TXT B NUMBERS.DAT C.TXT lower.txt", "arc v T.ARC", parseArcListing, 12},
    {"pak", "arc", "T.PAK", "arc a T.ARC A.TXT B NUMBERS.DAT C.TXT lower.txt && mv T.ARC T.PAK", "arc v T.PAK",
     parseArcListing, 12},
    {"lzh_level0", "lha", "T.LZH", "lha a0 T.LZH A.TXT B NUMBERS.DAT C.TXT", "lha v T.LZH", parseLhaListing, 20},
    {"lzh_level0_stored", "lha", "S.LZH", "lha a0z S.LZH B A.TXT averyverylongfilename.text C.TXT", "lha v S.LZH", parseLhaListing, 20},
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.label; }

class ArchiveToolTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ArchiveToolTest, MembersMatchTheArchiversOwnListing) {
  const ToolCase& c = GetParam();
  if (!toolAvailable(c.tool)) GTEST_SKIP() << c.tool << " is not installed";
  TempDir dir;
  writeMemberFiles(dir, {"averyverylongfilename.text", "lower.txt"});
  ASSERT_TRUE(runIn(dir.path(), c.make)) << c.make;
  const auto expected = c.parse(outputOf(dir.path(), c.list));
  ASSERT_GE(expected.size(), 3u) << "the listing of " << c.list << " was not understood";

  const auto listing = listArchive(c.archive, readHostFile(dir / c.archive));
  ASSERT_EQ(listing.opened, ArchiveStatus::ok);
  EXPECT_EQ(listing.last, ArchiveStatus::end);
  ASSERT_EQ(listing.members.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ListedMember& want = expected[i];
    const Member& got = listing.members[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.name, want.name.substr(0, c.nameLimit));
    EXPECT_EQ(got.info.size, want.size);
    EXPECT_EQ((std::array{got.info.year, got.info.month, got.info.day}), (std::array{want.year, want.month, want.day}));
    EXPECT_EQ(want.hour.value_or(got.info.hour), got.info.hour);
    EXPECT_EQ(want.minute.value_or(got.info.minute), got.info.minute);
    EXPECT_EQ(want.second.value_or(got.info.second), got.info.second);
    FileInfo stamp = fixtureInfo;
    stamp.size = got.info.size;
    EXPECT_EQ(got.info, stamp);
  }
}

INSTANTIATE_TEST_SUITE_P(RealArchivers, ArchiveToolTest, ::testing::ValuesIn(toolCases),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

}  // namespace
}  // namespace catlabel::archive_testing
