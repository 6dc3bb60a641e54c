// The drive form of a host path: each folder on the way takes the short name
// its folder gives it, whether or not that folder had to be listed for it,
// and the drive form leads back to the same host folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"

namespace catlabel {
namespace {

using testing::TempDir;

struct NamesCase {
  std::vector<std::string> siblings;  // the folders beside one another
  std::string folder;                 // the one the program stands in
  std::string shortName;
};

class HostPathNamesTest : public ::testing::TestWithParam<NamesCase> {};

// The drive form of dir/<folder>/prog, from its last backslash but one.
std::string lastTwo(const std::string& driveForm) {
  const std::size_t last = driveForm.rfind('\\');
  return last == std::string::npos || last == 0 ? driveForm : driveForm.substr(driveForm.rfind('\\', last - 1) + 1);
}

TEST_P(HostPathNamesTest, TheFolderTakesItsShortNameAndLeadsBack) {
  const NamesCase& names = GetParam();
  TempDir dir;
  for (const std::string& sibling : names.siblings) dir.file(sibling + "/prog");
  DiskServices disk;
  disk.setProgramHostPath(dir / (names.folder + "/prog"));
  const std::string driveForm = disk.programPath();
  EXPECT_EQ(lastTwo(driveForm), names.shortName + "\\PROG");
  std::optional<std::string> back = disk.hostPath(driveForm);
  ASSERT_TRUE(back);
  EXPECT_EQ(std::filesystem::canonical(*back), std::filesystem::canonical(dir / (names.folder + "/prog")));
}

INSTANTIATE_TEST_SUITE_P(
    Siblings, HostPathNamesTest,
    ::testing::Values(NamesCase{{"games"}, "games", "GAMES"},
                      NamesCase{{"GAMES", "games"}, "games", "GAMES~1"},          // the 8.3 name keeps its own
                      NamesCase{{"Games", "games"}, "games", "GAMES~1"},          // the first in byte order wins
                      NamesCase{{"Games", "games"}, "Games", "GAMES"},
                      NamesCase{{"games", "Games", "gAMES"}, "games", "GAMES~2"},  // every case sibling counts
                      NamesCase{{"games", "game"}, "games", "GAMES"},             // a near name does not
                      NamesCase{{"long folder a", "long folder b"}, "long folder b", "LONGFO~2"},
                      NamesCase{{"GAMES"}, "GAMES", "GAMES"}),
    [](const ::testing::TestParamInfo<NamesCase>& param) { return "Case" + std::to_string(param.index); });

// A short name found without a listing holds while its folder is unchanged:
// a case sibling added later takes the name back.
TEST(HostPathNames, ASiblingAddedLaterMovesTheName) {
  TempDir dir;
  dir.file("games/prog");
  DiskServices disk;
  disk.setProgramHostPath(dir / "games/prog");
  EXPECT_EQ(lastTwo(disk.programPath()), "GAMES\\PROG");
  dir.file("Games/prog", "other");
  // Dated apart, so that the folder's change is seen however coarse its clock.
  testing::setLocalTime(dir.path(), 2001, 2, 3, 4, 5, 6);
  const std::string driveForm = disk.programPath();
  EXPECT_EQ(lastTwo(driveForm), "GAMES~1\\PROG");
  const std::string gamesHost = disk.hostPath(driveForm.substr(0, driveForm.rfind("~1")) + "\\PROG").value_or("");
  EXPECT_EQ(std::filesystem::canonical(gamesHost), std::filesystem::canonical(dir / "Games/prog"));
}

}  // namespace
}  // namespace catlabel
