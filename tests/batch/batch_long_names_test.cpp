// A Disk listing of a run from the command line under the files' own long
// names: UTF-8, the name column as wide as the folder's longest name, the
// folders' own names in the headers, and no control byte on the way. An
// image drive has only its 8.3 names.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "batch/batch_program.h"
#include "platform/console/memory_console.h"
#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/printer/memory_printer_port.h"
#include "support/crlf_lines.h"
#include "support/disk_images.h"

namespace catlabel::testing {
namespace {

std::string header(const std::string& path, std::size_t length, const std::string& bytes) {
  return path + std::string(29 - length, ' ') + std::string(12 - bytes.size(), ' ') + bytes + " BYTES";
}

std::string entry(const std::string& name, std::size_t width, std::size_t length, const std::string& size) {
  return "    " + name + std::string(width - length, ' ') + std::string(10 - size.size(), ' ') + size +
         "  05/17/94  10:30:00";
}

struct LongNameRun {
  TempDir temp;
  std::string drive = temp.dir("drive");
  MemoryConsole console;
  DiskServices disk;
  MemoryPrinterPort printer;
  std::ostringstream errors;

  LongNameRun() {
    disk.setHomeOverride(temp.dir("home"));
    disk.setLabelDirectory(temp.dir("labels"));
  }
  void file(const std::string& name, const std::string& bytes) {
    setLocalTime(temp.file("drive/" + name, bytes), 1994, 5, 17, 10, 30, 0);
  }
  // The listing's lines, without the free space (the host's).
  std::vector<std::string> listing(const std::string& source, bool longNames) {
    const std::string output = temp / "LIST.TXT";
    std::vector<RunOption> options = {{"--device", "disk"}, {"--output", output}};
    if (longNames) options.push_back({"--long-names", ""});
    EXPECT_EQ(runBatchProgram({console, disk, printer, errors, false}, *parseBatchOptions(options).options, {source}),
              0)
        << errors.str();
    std::vector<std::string> lines = crlfLinesOf(readHostFile(output));
    if (lines.size() > 2) lines.erase(lines.begin() + 2);
    return lines;
  }
};

TEST(BatchLongNames, EntriesAndFoldersShowTheirOwnNamesInAColumnAsWideAsTheLongest) {
  LongNameRun run;
  run.file("Long Name Report.txt", "12345");                  // 20 characters, the longest
  run.file("short.txt", "1");
  run.file("\xC3\x89t\xC3\xA9 \xE2\x98\x83.doc", "22");        // Été ☃.doc: 9 characters in 14 bytes
  run.file("bad\x1B[2Jname.txt", "333");
  run.file("My Folder/inner file.txt", "4444");
  std::vector<std::string> lines = run.listing(run.drive, true);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[2], header("A:\\", 1, "11"));
  EXPECT_EQ(std::set<std::string>(lines.begin() + 3, lines.begin() + 7),
            (std::set<std::string>{entry("Long Name Report.txt", 20, 20, "5"), entry("short.txt", 20, 9, "1"),
                                   entry("\xC3\x89t\xC3\xA9 \xE2\x98\x83.doc", 20, 9, "2"),
                                   entry("bad_[2Jname.txt", 20, 15, "3")}));
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], header("A:\\My Folder", 10, "4"));
  // A folder of short names keeps the 8.3 width.
  EXPECT_EQ(lines[9], entry("inner file.txt", 14, 14, "4"));
  for (const std::string& line : lines)
    for (char byte : line) EXPECT_GE(static_cast<unsigned char>(byte), 32u) << line;
}

// Without the option the same drive lists its 8.3 names, as ever.
TEST(BatchLongNames, TheDefaultListsThe83Names) {
  LongNameRun run;
  run.file("Long Name Report.txt", "12345");
  const std::vector<std::string> lines = run.listing(run.drive, false);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], entry("LONGNA~1.TXT", 12, 12, "5"));
}

TEST(BatchLongNames, AnImageDriveHasOnlyItsShortNames) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "mtools is not installed";
  LongNameRun run;
  const std::optional<FatImage> image = makeFloppy(run.temp, "disk.img", 360, "GAMES");
  ASSERT_TRUE(image && copyIn(*image, "::/README.TXT", "hello"));
  const std::vector<std::string> lines = run.listing(image->path, true);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 16), "    README.TXT  ");
}

}  // namespace
}  // namespace catlabel::testing
