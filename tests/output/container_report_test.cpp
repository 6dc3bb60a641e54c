// Print runs to a report file on disk images that come in containers
// (libdsk's floppy archives, gzip, xz, ZIP) and on partitioned hard disks
// (GPT, an extended MBR partition): each lists exactly what the raw image of
// the same volume lists, and a damaged container is refused by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "output/print_run_fixture.h"
#include "support/disk_images.h"
#include "support/shell_commands.h"

namespace catlabel::testing {
namespace {

class ContainerReportTest : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    if (!imageToolsAvailable() || !toolAvailable("dsktrans")) GTEST_SKIP() << "mtools or libdsk-utils is not installed";
  }

  // A Disk run on the image as drive A:; the report file's lines.
  std::vector<std::string> reportOf(const std::string& image) {
    disk.mapDrive('A', image);
    std::filesystem::remove(driveB / "CATLABEL.TXT");
    diskRun();
    return lines("CATLABEL.TXT");
  }

  // A diskette with folders, a few files and an archive-free mix of names.
  FatImage floppy(const std::string& name) {
    std::optional<FatImage> image = makeFloppy(images, name, 1440, "CONTAINED");
    EXPECT_TRUE(image);
    EXPECT_TRUE(mtools(*image, "mmd", "::/GAMES"));
    EXPECT_TRUE(copyIn(*image, "::/README.TXT", "read me\r\n"));
    EXPECT_TRUE(copyIn(*image, "::/GAMES/PONG.COM", std::string(5000, '\x90')));
    EXPECT_TRUE(copyIn(*image, "::/GAMES/SCORES.DAT", "1 2 3\r\n", "1989-12-31 23:59:58"));
    return *image;
  }

  // The tools' chatter is dropped; their own redirections still hold.
  bool run(const std::string& command) { return runUtc(images.path(), "{ " + command + "; } >/dev/null 2>&1"); }

  TempDir images;
};

TEST_F(ContainerReportTest, FloppyArchivesAndPackedImagesListAsTheRawImage) {
  const FatImage raw = floppy("raw.img");
  const std::vector<std::string> expected = reportOf(raw.path);
  ASSERT_GT(expected.size(), 5u);
  const struct {
    const char* file;
    const char* make;
  } containers[] = {
      {"disk.imd", "dsktrans -otype imd raw.img disk.imd"},
      {"disk.td0", "dsktrans -otype tele raw.img disk.td0"},
      {"disk.cqm", "dsktrans -otype copyqm raw.img disk.cqm"},
      {"disk.cfi", "dsktrans -otype cfi raw.img disk.cfi"},
      {"disk.dsk", "dsktrans -otype edsk raw.img disk.dsk"},
      {"disk.img.gz", "gzip -c raw.img > disk.img.gz"},
      {"disk.img.xz", "xz -c raw.img > disk.img.xz"},
      {"disk.zip", "zip -q disk.zip raw.img"},
      {"imd.zip", "dsktrans -otype imd raw.img inner.imd && zip -q imd.zip inner.imd"},
  };
  for (const auto& container : containers) {
    SCOPED_TRACE(container.file);
    ASSERT_TRUE(run(container.make)) << container.make;
    EXPECT_EQ(reportOf(images / container.file), expected);
  }
}

TEST_F(ContainerReportTest, DamagedContainersAreRefusedByName) {
  const FatImage raw = floppy("raw.img");
  ASSERT_TRUE(run("dsktrans -otype imd raw.img good.imd && head -c 600 good.imd > cut.imd"));
  ASSERT_TRUE(run("yes | head -c 4000 | gzip -c > text.img.gz"));
  ASSERT_TRUE(run("zip -q two.zip raw.img good.imd && echo text > notes.txt && zip -q text.zip notes.txt"));
  ASSERT_TRUE(run("printf 'TD\\000garbage' > noise.td0"));
  for (const char* damaged : {"cut.imd", "text.img.gz", "two.zip", "text.zip", "noise.td0"}) {
    SCOPED_TRACE(damaged);
    try {
      disk.mapDrive('D', images / damaged);
      ADD_FAILURE() << "mapped";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(images / damaged), std::string::npos) << error.what();
    }
  }
}

// Two FAT partitions on a GPT disk, and a logical one in an extended MBR
// partition: IMAGE@N names each, and the plain image is its first FAT one.
TEST_F(ContainerReportTest, PartitionsOfGptAndExtendedTablesAreNamedByNumber) {
  if (!toolAvailable("sgdisk")) GTEST_SKIP() << "gdisk is not installed";
  ASSERT_TRUE(run("truncate -s 40M gpt.img && sgdisk -n 1:2048:+16M -t 1:0700 -n 2:0:+16M -t 2:0700 gpt.img"));
  ASSERT_TRUE(run("mkfs.fat -F 16 --offset 2048 -n FIRST gpt.img $((16 * 1024))"));
  ASSERT_TRUE(run("mkfs.fat -F 16 --offset 34816 -n SECOND gpt.img $((16 * 1024))"));
  const FatImage first{images / "gpt.img", images / "gpt.img@@1M"};
  const FatImage second{images / "gpt.img", images / "gpt.img@@17M"};
  ASSERT_TRUE(copyIn(first, "::/ONE.TXT", "one\r\n"));
  ASSERT_TRUE(copyIn(second, "::/TWO.TXT", "two\r\n"));
  // A name as the report's columns show it: "ONE     .TXT".
  auto holds = [](const std::vector<std::string>& report, const std::string& text) {
    return std::any_of(report.begin(), report.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  const auto plain = reportOf(images / "gpt.img"), one = reportOf(images / "gpt.img@1"), two = reportOf(images / "gpt.img@2");
  EXPECT_EQ(plain, one);
  EXPECT_TRUE(holds(one, "ONE     .TXT") && !holds(one, "TWO     .TXT"));
  EXPECT_TRUE(holds(two, "TWO     .TXT") && !holds(two, "ONE     .TXT"));
  EXPECT_THROW(disk.mapDrive('D', images / "gpt.img@3"), std::invalid_argument);

  ASSERT_TRUE(run("truncate -s 40M ext.img && printf 'label: dos\\nstart=2048, size=8M, type=83\\n"
                  "start=18432, type=5\\nstart=20480, size=16M, type=6\\n' | sfdisk -q ext.img"));
  ASSERT_TRUE(run("mkfs.fat -F 16 --offset 20480 -n LOGICAL ext.img $((16 * 1024))"));
  const FatImage logical{images / "ext.img", images / "ext.img@@10M"};
  ASSERT_TRUE(copyIn(logical, "::/INSIDE.TXT", "inside\r\n"));
  const auto five = reportOf(images / "ext.img@5");
  EXPECT_TRUE(holds(five, "INSIDE  .TXT"));
  EXPECT_EQ(reportOf(images / "ext.img"), five);
}

}  // namespace
}  // namespace catlabel::testing
