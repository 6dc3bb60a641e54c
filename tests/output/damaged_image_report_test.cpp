// Print runs on damaged diskette images: each kind of damage ends the file
// or directory it hits, the run lists what could be read and ends with its
// foot, and nothing is listed twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "output/print_run_fixture.h"
#include "support/disk_images.h"
#include "support/shell_commands.h"

namespace catlabel::testing {
namespace {

class DamagedImageTest : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    if (!imageToolsAvailable() || !toolAvailable("zip")) GTEST_SKIP() << "mtools, mkfs.fat, sfdisk or zip is missing";
    std::optional<FatImage> made = makeFloppy(images, "BASE.IMG", 1440, "DAMAGED");
    ASSERT_TRUE(made);
    base = *made;
    const TempDir work;
    work.file("M1.TXT", std::string(3000, 'm'));
    ASSERT_TRUE(runUtc(work.path(), "zip -q -0 -X ARCH.ZIP M1.TXT"));
    ASSERT_TRUE(copyIn(base, "::/A.TXT", "alpha") && copyIn(base, "::/ARCH.ZIP", readHostFile(work / "ARCH.ZIP")) &&
                copyIn(base, "::/BIG.DAT", std::string(5000, 'b')) && copyIn(base, "::/LAST.TXT", "last"));
    // 20 files and "." and ".." need a second cluster of the directory.
    ASSERT_TRUE(mtools(base, "mmd", "::/DIR ::/LOOP ::/TWIN"));
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(copyIn(base, "::/DIR/F" + std::to_string(100 + i).substr(1) + ".TXT", "f"));
    ASSERT_TRUE(mtools(base, "mmd", "::/DIR/SUB") && copyIn(base, "::/DIR/SUB/S.TXT", "s"));
    dirClusters = clustersOf(base, "::/DIR");
    zipClusters = clustersOf(base, "::/ARCH.ZIP");
    ASSERT_EQ(dirClusters.size(), 2u);
    ASSERT_GE(zipClusters.size(), 2u);
    settings.listArchives = true;
  }

  // Per directory of the report, its number of files; and the members.
  std::map<std::string, int> summaryOf(const std::vector<std::string>& report, int& members) {
    std::map<std::string, int> files;
    for (const ListedEntry& entry : reportListing(report)) {
      if (entry.isDirectory) files[entry.directory == "\\" ? "\\" + entry.name : entry.directory + "\\" + entry.name];
      else ++files[entry.directory];
    }
    members = 0;
    for (const std::string& line : report)
      if (line.size() > 4 && line.compare(0, 4, "    ") == 0 && std::islower(static_cast<unsigned char>(line[4]))) ++members;
    return files;
  }

  TempDir images;
  FatImage base;
  std::vector<int> dirClusters, zipClusters;
};

constexpr std::size_t dataStart = 33 * 512;  // a 1.44 MB diskette's cluster 2
std::size_t clusterOffset(int cluster) { return dataStart + static_cast<std::size_t>(cluster - 2) * 512; }

TEST_F(DamagedImageTest, EachDamageEndsWhatItHitsAndTheRunListsTheRest) {
  const std::string image = images / "DAMAGED.IMG";
  // LOOP and TWIN are empty directories of the root.
  const std::map<std::string, int> intact = {{"\\", 4}, {"\\DIR", 20}, {"\\DIR\\SUB", 1}, {"\\LOOP", 0}, {"\\TWIN", 0}};
  const std::map<std::string, int> firstClusterOfDir = {{"\\", 4}, {"\\DIR", 14}, {"\\LOOP", 0}, {"\\TWIN", 0}};
  const std::map<std::string, int> subUnreadable = {{"\\", 4}, {"\\DIR", 20}, {"\\DIR\\SUB", 0}, {"\\LOOP", 0}, {"\\TWIN", 0}};
  const std::map<std::string, int> withoutSubAndLoop = {{"\\", 4}, {"\\DIR", 20}, {"\\TWIN", 0}};
  const std::map<std::string, int> withoutTwin = {{"\\", 4}, {"\\DIR", 20}, {"\\DIR\\SUB", 1}, {"\\LOOP", 0}};
  const struct Case {
    const char* damage;
    std::function<void()> apply;
    std::map<std::string, int> files;
    int members;
  } cases[] = {
      {"none", [] {}, intact, 1},
      {"cut off inside the directory",
       [&] { std::filesystem::resize_file(image, clusterOffset(dirClusters[1])); },
       firstClusterOfDir, 1},
      {"FAT loops: the directory and the archive",
       [&] {
         patchFat12(image, dirClusters[0], dirClusters[0]);
         patchFat12(image, zipClusters[1], zipClusters[0]);
       },
       firstClusterOfDir, 0},
      {"clusters beyond the end",
       [&] {
         patchLittleEndian16(image, *entryOffset(base, "SUB        ") + 26, 4000);
         patchLittleEndian16(image, *entryOffset(base, "BIG     DAT") + 26, 3000);
       },
       subUnreadable, 1},
      {"directories pointing to themselves and to the root",
       [&] {
         patchLittleEndian16(image, *entryOffset(base, "SUB        ") + 26, static_cast<unsigned>(dirClusters[0]));
         patchLittleEndian16(image, *entryOffset(base, "LOOP       ") + 26, 0);
       },
       withoutSubAndLoop, 1},
      {"a directory named by two entries",
       [&] { patchLittleEndian16(image, *entryOffset(base, "TWIN       ") + 26, static_cast<unsigned>(dirClusters[0])); },
       withoutTwin, 1},
      {"two directories of one name", [&] { patchBytes(image, *entryOffset(base, "TWIN       "), "DIR        "); },
       withoutTwin, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::copy_file(base.path, image, std::filesystem::copy_options::overwrite_existing);
    c.apply();
    disk.mapDrive('A', image);
    std::filesystem::remove(driveB / "CATLABEL.TXT");
    diskRun();
    const std::vector<std::string> report = lines("CATLABEL.TXT");
    int members = 0;
    const std::map<std::string, int> files = summaryOf(report, members);
    EXPECT_EQ(files, c.files) << c.damage;
    EXPECT_EQ(members, c.members) << c.damage;
    ASSERT_GE(report.size(), 2u) << c.damage;
    EXPECT_EQ(report[report.size() - 2], "Created by CATLABEL") << c.damage;
  }
}

}  // namespace
}  // namespace catlabel::testing
