// Print runs to a report file with drive A: on a disk image made by the real
// tools: every name, size and date of the listing against the tools' own
// listing of the same image (mdir -/ -a, isoinfo -l), with the label and
// the free space in the head.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "catalog/archive_fixtures.h"
#include "output/print_run_fixture.h"
#include "support/disk_images.h"

namespace catlabel::testing {
namespace {

const std::string stamp = "1994-05-17 10:30:17";

class ImageReportTest : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    if (!imageToolsAvailable()) GTEST_SKIP() << "mtools, mkfs.fat or sfdisk is not installed";
    settings.totalSpaceAtTop = true;
  }

  // A Disk run on the image as drive A:; the report file's lines.
  std::vector<std::string> reportOf(const std::string& image) {
    disk.mapDrive('A', image);
    std::filesystem::remove(driveB / "CATLABEL.TXT");
    diskRun();
    return lines("CATLABEL.TXT");
  }

  // The head's "Total Disk Space ... Bytes Free" figures.
  static std::pair<std::uint64_t, std::uint64_t> spaceIn(const std::vector<std::string>& report) {
    static const std::regex space("^ *([0-9,]+) Total Disk Space +([0-9,]+) Bytes Free$");
    for (const std::string& line : report) {
      std::smatch m;
      if (!std::regex_match(line, m, space)) continue;
      auto number = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stoull(text);
      };
      return {number(m[1]), number(m[2])};
    }
    return {0, 0};
  }

  static bool hasLine(const std::vector<std::string>& report, const std::string& text) {
    return std::any_of(report.begin(), report.end(), [&](const std::string& line) { return trimmedOf(line) == text; });
  }
  static std::string trimmedOf(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
  }

  static std::vector<std::string> descriptions(const std::vector<ListedEntry>& entries) {
    std::vector<std::string> texts;
    for (const ListedEntry& entry : entries) texts.push_back(describe(entry));
    return texts;
  }

  // The free space of the head is mdir's rounded down to whole clusters of
  // the granularity its 16-bit counts allow.
  void expectSameAsMdir(const FatImage& image, const std::vector<std::string>& report,
                        const std::function<bool(const ListedEntry&)>& notWalked = {}, std::uint64_t freeGranularity = 1) {
    std::vector<ListedEntry> expected = mdirListing(image);
    ASSERT_FALSE(expected.empty());
    if (notWalked) expected.erase(std::remove_if(expected.begin(), expected.end(), notWalked), expected.end());
    const std::vector<ListedEntry> want = comparable(expected, true), got = comparable(reportListing(report), true);
    EXPECT_EQ(descriptions(got), descriptions(want));
    EXPECT_EQ(spaceIn(report).second, mdirBytesFree(image).value_or(1) / freeGranularity * freeGranularity);
  }

  TempDir images;
};

TEST_F(ImageReportTest, A360KDisketteListsItsNativeNamesDatesAndHiddenFiles) {
  std::optional<FatImage> image = makeFloppy(images, "SMALL.IMG", 360, "SMALL DISK");
  ASSERT_TRUE(image);
  ASSERT_TRUE(copyIn(*image, "::/COMMAND.COM", std::string(25307, 'c'), "1991-04-09 05:00:00"));
  ASSERT_TRUE(copyIn(*image, "::/readme.txt", "read me\r\n", stamp));  // lower case: stored upper case
  ASSERT_TRUE(copyIn(*image, "::/Long File Name.text", "long\r\n", stamp));
  ASSERT_TRUE(copyIn(*image, "::/IO.SYS", "io", stamp) && mtools(*image, "mattrib", "+h +s ::/IO.SYS"));
  ASSERT_TRUE(mtools(*image, "mmd", "::/DOCS") && copyIn(*image, "::/DOCS/NOTES", "notes", "2001-12-31 23:59:58"));
  // Backup tools and DOS's ATTRIB mark folders too; such a folder is walked.
  ASSERT_TRUE(mtools(*image, "mattrib", "+a +r ::/DOCS"));
  const std::vector<std::string> report = reportOf(image->path);
  expectSameAsMdir(*image, report);
  EXPECT_TRUE(hasLine(report, "Volume ID is SMALL DISK"));
  EXPECT_EQ(spaceIn(report).first, 362496u);  // 354 clusters of 1,024 bytes, as DOS counts a 360 KB diskette
  EXPECT_TRUE(hasLine(report, "LONGFI~1.TEX         6  05/17/94  10:30:16")) << "no generated names, seconds even";
}

TEST_F(ImageReportTest, AReportFileOnTheImageGivesTheWriteProtectBox) {
  std::optional<FatImage> image = makeFloppy(images, "DISK.IMG", 360, "DISK");
  ASSERT_TRUE(image);
  const std::string before = readHostFile(image->path);
  disk.mapDrive('A', image->path);
  diskRun("A:\\LIST.TXT", {Key("k")});
  EXPECT_TRUE(console.wasShown(20, 24, "Disk in Drive A: is Write Protected"));
  EXPECT_EQ(console.sounds(), std::vector<int>{3});
  EXPECT_EQ(readHostFile(image->path), before);
}

TEST_F(ImageReportTest, A144MDisketteWithDeepFoldersLongNamesAndFullDirectories) {
  std::optional<FatImage> image = makeFloppy(images, "BIG.IMA", 1440, "BIG");
  ASSERT_TRUE(image);
  const TempDir tree;
  std::string deep;
  for (const char* folder : {"Deep Folder", "level two", "THREE", "Four.DIR", "five", "SIX", "seven", "EIGHT"}) {
    deep += std::string(folder) + "/";
    tree.file(deep + "Note in a long folder.txt", folder);
  }
  // 40 entries and their long names fill several clusters of the directory.
  for (int i = 0; i < 40; ++i) tree.file("MANY/file number " + std::to_string(i) + ".dat", std::string(i * 100, 'x'));
  tree.file("SECRET/KEY.TXT", "k");
  ASSERT_TRUE(runUtc(tree.path(), "find . -exec touch -h -d '" + stamp + "' {} +"));
  ASSERT_TRUE(copyTree(*image, tree.path()));
  // A hidden folder is not walked, as on a diskette.
  ASSERT_TRUE(mtools(*image, "mattrib", "+h ::/SECRET"));
  const std::vector<std::string> report = reportOf(image->path);
  expectSameAsMdir(*image, report, [](const ListedEntry& e) {
    return e.directory.rfind("\\SECRET", 0) == 0 || (e.directory == "\\" && e.name == "SECRET");
  });
  EXPECT_TRUE(hasLine(report, "Volume ID is BIG"));
  EXPECT_EQ(spaceIn(report).first, 1457664u);
}

TEST_F(ImageReportTest, HardDiskImagesListTheirFirstFatPartition) {
  struct Case {
    int fatBits;
    int megabytes;
    std::uint64_t freeGranularity;
  } cases[] = {{16, 40, 1}, {32, 80, 2048}};  // 160,000 clusters of 512 bytes are counted as 2 KB clusters
  for (const Case& c : cases) {
    const std::string name = "HD" + std::to_string(c.fatBits) + ".IMG";
    std::optional<FatImage> image = makeHardDisk(images, name, c.fatBits, c.megabytes, "DRIVE C");
    ASSERT_TRUE(image) << name;
    ASSERT_TRUE(mtools(*image, "mmd", "::/DOS ::/GAMES ::/GAMES/OLD"));
    ASSERT_TRUE(copyIn(*image, "::/AUTOEXEC.BAT", "@ECHO OFF\r\n", stamp));
    ASSERT_TRUE(copyIn(*image, "::/DOS/FORMAT.COM", std::string(70000, 'f'), "1993-09-30 06:20:00"));
    ASSERT_TRUE(copyIn(*image, "::/GAMES/OLD/Space Invaders.exe", std::string(1000, 'g'), stamp));
    const std::vector<std::string> report = reportOf(image->path);
    SCOPED_TRACE(name);
    expectSameAsMdir(*image, report, {}, c.freeGranularity);
    EXPECT_TRUE(hasLine(report, "Volume ID is DRIVE C"));
  }
}

// A CD image by genisoimage, with and without Joliet names, against
// isoinfo's listing of the same tree.
class IsoReportTest : public ImageReportTest {
 protected:
  void SetUp() override {
    if (!isoToolsAvailable()) GTEST_SKIP() << "genisoimage or isoinfo is not installed";
    settings.totalSpaceAtTop = true;
    const std::string tree = images.dir("tree");
    images.file("tree/README.TXT", "read me");
    images.file("tree/a long name.text", "long");
    images.file("tree/Another long name.text", "longer");
    images.file("tree/BIG.DAT", std::string(300000, 'b'));
    images.file("tree/Deep Folder/level two/THREE/file.c", "int main;");
    images.file("tree/GAMES/OLD/PONG.COM", "pong");
    images.file("tree/.hidden file", "x");
    ASSERT_TRUE(runUtc(tree, "find . -exec touch -h -d '" + stamp + "' {} +"));
  }
  std::vector<std::string> expectSameAsIsoinfo(const std::string& iso, bool joliet) {
    const std::vector<std::string> report = reportOf(iso);
    const std::vector<ListedEntry> expected = isoinfoListing(iso, joliet);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(descriptions(comparable(reportListing(report), false)), descriptions(comparable(expected, false)));
    EXPECT_TRUE(hasLine(report, "Volume ID is MY CD"));
    const auto [total, free] = spaceIn(report);
    EXPECT_EQ(total, std::filesystem::file_size(iso));
    EXPECT_EQ(free, 0u);
    EXPECT_TRUE(hasLine(report, "BIG     .DAT   300,000  05/17/94  10:30:16"));
    return report;
  }
};

TEST_F(IsoReportTest, ListingsMatchIsoinfoWithAndWithoutJoliet) {
  const struct {
    const char* tool;
    const char* options;
    bool joliet;
  } cases[] = {
      {"genisoimage", "", false},
      {"genisoimage", "-J", true},
      {"xorriso", "-as mkisofs", false},
      {"xorriso", "-as mkisofs -J", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.options);
    if (!toolAvailable(c.tool)) continue;
    const std::string iso = images / "CD.ISO";
    std::filesystem::remove(iso);
    ASSERT_TRUE(runUtc(images.path(), std::string(c.tool) + " " + c.options + " -quiet -V 'MY CD' -o '" + iso + "' tree"));
    const std::vector<std::string> report = expectSameAsIsoinfo(iso, c.joliet);
    // Level 1 names stay as they are; Joliet names take 8.3 names.
    EXPECT_EQ(hasLine(report, "ALONGN~1.TEX         4  05/17/94  10:30:16"), c.joliet);
    EXPECT_EQ(hasLine(report, "A_LONG_N.TEX         4  05/17/94  10:30:16"), !c.joliet);
  }
}

// Archive members of files inside the image are listed in the same pass,
// as the same archives on a directory drive list them.
TEST_F(ImageReportTest, ArchivesInsideAnImageListTheirMembers) {
  if (!toolAvailable("zip") || !toolAvailable("lha") || !toolAvailable("arc")) GTEST_SKIP() << "zip, lha or arc missing";
  const TempDir work;
  for (const char* name : {"ONE.TXT", "TWO.DOC", "THREE.BAS"})
    archive_testing::writeStamped(work, name, std::string(name) + " text");
  ASSERT_TRUE(archive_testing::runIn(work.path(), "mkdir ARCHIVES && zip -q -X ARCHIVES/GAMES.ZIP ONE.TXT TWO.DOC THREE.BAS"
                                                  " && arc a ARCHIVES/OLD.ARC ONE.TXT TWO.DOC && lha a0 ARCHIVES/TOOLS.LZH THREE.BAS"
                                                  " && rm ONE.TXT TWO.DOC THREE.BAS"));
  ASSERT_TRUE(runUtc(work.path(), "find . -exec touch -h -d '" + stamp + "' {} +"));
  std::optional<FatImage> image = makeFloppy(images, "ARCHIVES.IMG", 1440, "ARCHIVES");
  ASSERT_TRUE(image);
  ASSERT_TRUE(mtools(*image, "mcopy", "-s -m '" + work / "ARCHIVES" + "' ::/"));
  settings.listArchives = true;
  const std::vector<std::string> fromDirectory = reportOf(work.path());
  const std::vector<std::string> fromImage = reportOf(image->path);
  auto memberLines = [](const std::vector<std::string>& report) {
    std::vector<std::string> members;
    for (const std::string& line : report)
      if (line.size() > 4 && line.compare(0, 4, "    ") == 0 && std::islower(static_cast<unsigned char>(line[4])))
        members.push_back(line);
    return members;
  };
  EXPECT_EQ(memberLines(fromImage).size(), 6u);
  EXPECT_EQ(memberLines(fromImage), memberLines(fromDirectory));
  EXPECT_TRUE(hasLine(fromImage, "one     .txt        12  03/05/94  13:47:22"));
}

}  // namespace
}  // namespace catlabel::testing
