// The rules of the printer frames and the printer channel at their edges,
// each case a print run (or two) to a file port and a check of the stream.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "catalog/zoo_builder.h"
#include "core/printer_channel.h"
#include "output/printer_commands.h"
#include "output/printer_run_fixture.h"
#include "platform/drives/unprivileged.h"
#include "support/crlf_lines.h"

namespace catlabel::testing {
namespace {

const std::string esc = "\x1B";

std::vector<std::string> linesOf(const std::string& stream) { return crlfLinesOf(stream); }

// The pages of a stream, each up to its form feed.
std::vector<std::string> pagesOf(const std::string& stream) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = stream.find('\x0C', start)) != std::string::npos; start = feed + 1)
    pages.push_back(stream.substr(start, feed - start));
  return pages;
}

int countOf(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

struct FrameCase {
  const char* what;
  std::function<void(PrinterRunFixture&)> print;
  std::function<void(const std::string& stream, PrinterRunFixture&)> check;
};

const FrameCase frameCases[] = {
    {"8½ x 11 Page with 59 lines: the line that brings the count to 55 breaks the page",
     [](PrinterRunFixture& f) {
       f.files(60);
       f.plainHead();
       f.printOn(OutputDevice::nonLaserPrinter, 1);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_GT(lines.size(), 60u);
       for (int line : {0, 1, 2, 3}) EXPECT_EQ(lines[line], "") << line;  // the first page's top margin
       EXPECT_EQ(lines[4].substr(18, 3), "A:\\");                          // the header, count 6
       EXPECT_EQ(lines[53].substr(18, 12), "F049    .TXT");                      // count 55
       EXPECT_EQ(lines[54], "");                                            // for 55
       EXPECT_EQ(lines[55], "");                                            // and 56
       EXPECT_EQ(lines[56].substr(lines[56].size() - 8), "Page 1 \x0C");    // the footer and a form feed
       for (int line : {57, 58, 59}) EXPECT_EQ(lines[line], "") << line;   // with the footer's, 4 line ends
       EXPECT_EQ(lines[60].substr(18, 12), "F050    .TXT");
     }},
    {"the first page of a page listing counts from one higher (Laser Printer: 3 against 2)",
     [](PrinterRunFixture& f) {
       f.files(120);
       f.plainHead();
       f.printOn(OutputDevice::laserPrinter, 1);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> pages = pagesOf(stream);
       ASSERT_GE(pages.size(), 3u);
       EXPECT_EQ(pages[0].substr(0, 6), "\r\n\r\n\r\n");  // the empty laser commands' line, 2 top lines
       EXPECT_EQ(countOf(pages[0], ".TXT"), 51);          // the header at 4, entries at 5 to 55
       EXPECT_EQ(countOf(pages[1], ".TXT"), 53);          // entries at 3 to 55
     }},
    {"a filled list: two lists printed one after the other are pageLines apart",
     [](PrinterRunFixture& f) {
       f.smallDrive();
       f.printOn(OutputDevice::nonLaserPrinter, 8);
       f.printOn(OutputDevice::nonLaserPrinter, 8);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_EQ(lines.size(), 56u);
       for (int line : {0, 28}) EXPECT_EQ(lines[line][0], '\xDA') << line;   // top-left corner
       for (int line : {27, 55}) EXPECT_EQ(lines[line][0], '\xC0') << line;  // bottom-left corner
     }},
    {"a stopped walk ends a bordered list without its foot, and without the laser command 8",
     [](PrinterRunFixture& f) {
       f.smallDrive();
       f.plainHead();
       f.settings.laserCommands[8][7] = esc + "E";
       f.console.script("x");  // seen after the first row
       f.printOn(OutputDevice::laserPrinter, 8);
     },
     [](const std::string& stream, PrinterRunFixture& f) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_FALSE(lines.empty());
       EXPECT_EQ(lines.back().substr(2, 12), "NOTES   .DOC");
       EXPECT_EQ(stream.find("Created by"), std::string::npos);
       EXPECT_EQ(f.program.run.stop, RunStop::stopped);
       EXPECT_EQ(f.console.rowText(20, 5, 77), std::string(73, ' '));  // the progress box is gone
     }},
    {"totalTab -3 of 8½ x 11 Page with leftMargin 19 starts the free-space line at column 16",
     [](PrinterRunFixture& f) {
       f.settings.printFileNames = false;
       f.printOn(OutputDevice::nonLaserPrinter, 1);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_GT(lines.size(), 4u);
       EXPECT_EQ(lines[4].substr(0, 15), std::string(15, ' '));
       EXPECT_EQ(lines[4].find(" Total Space"), 15u + 11u);  // "###,###,###" at columns 16 to 26
       // From TAB(19 + 23); a figure rounded to a unit stands where "Bytes" was.
       EXPECT_EQ(lines[4].find(" Free"), 41u + 11u + 6u);
     }},
    {"the reset ends no line: the next listing goes on from the channel's column",
     [](PrinterRunFixture& f) {
       resetPrinter(f.program);
       f.settings.printFileNames = false;
       f.settings.totalSpaceAtTop = false;
       f.printOn(OutputDevice::nonLaserPrinter, 9, "MY DISKS");
     },
     [](const std::string& stream, PrinterRunFixture&) {
       // TAB(18) after the "E" of the reset, which the column counts.
       EXPECT_EQ(stream.substr(0, 2 + 16 + 10), esc + "E" + std::string(16, ' ') + "MY DISKS\r\n");
     }},
    {"the Laser Printer with all eight commands empty: one empty line before, nothing after",
     [](PrinterRunFixture& f) {
       f.smallDrive();
       f.printOn(OutputDevice::laserPrinter, 8);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       EXPECT_EQ(stream.substr(0, 3), "\r\n\xDA");
       EXPECT_EQ(stream.substr(stream.size() - 3), "\xD9\r\n");  // the bottom border ends it
     }},
    {"after a wide format the channel no longer breaks at column 80, until the port changes",
     [](PrinterRunFixture& f) {
       // Empty directories without spacing: each label header follows the
       // last one's " Bytes", and the deeper ones pass column 80.
       f.file("AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF/X.TXT", "x");
       f.settings.directorySpacing = false;
       f.plainHead();
       f.printOn(OutputDevice::nonLaserPrinter, 9);   // not wide: broken at 80
       f.printOn(OutputDevice::nonLaserPrinter, 11);  // "5¼ Comp Label" is wide
       f.printOn(OutputDevice::nonLaserPrinter, 9);   // still 255
       openPrinterChannel(f.program);                 // the port command
       f.printOn(OutputDevice::nonLaserPrinter, 9);   // 80 again
     },
     [](const std::string& stream, PrinterRunFixture&) {
       // Each run has two headers deeper than \DDDDDDDD, after " 0 Bytes".
       EXPECT_EQ(countOf(stream, "0 BytesA:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\r\n\\EEEEEEEE"), 4);
       EXPECT_EQ(countOf(stream, "\\DDDDDDDD\\EEEEEEEE"), 4);
     }},
    {"cut marks stand on the lines whose count is a multiple of linesPerList",
     [](PrinterRunFixture& f) {
       f.smallDrive();
       f.settings.linesPerList[8] = 6;
       f.printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS");
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_EQ(lines.size(), 15u);
       for (int line : {6, 12}) {  // README at count 6, the files line at 12
         EXPECT_EQ(lines[line].front(), '\xC3') << line;
         EXPECT_EQ(lines[line].back(), '\xB4') << line;
       }
       for (int line : {5, 7, 11, 13}) EXPECT_EQ(lines[line].front(), line == 11 ? '\xC3' : '\xB3') << line;
       EXPECT_EQ(lines[11].back(), '\xB4');  // the separator after the walk
     }},
    {"label gap lines: on continuous label stock the gap between labels is skipped",
     [](PrinterRunFixture& f) {
       f.files(8);
       f.plainHead();
       f.settings.labelGapSkipLines = 2;
       f.printOn(OutputDevice::nonLaserPrinter, 9);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_EQ(lines.size(), 14u);  // padded to two labels of 7
       EXPECT_EQ(lines[5].substr(0, 12), "F005    .TXT");
       EXPECT_EQ(lines[6], "");  // (2 + 6 - 1) is a multiple of 7
       EXPECT_EQ(lines[7], "");
       EXPECT_EQ(lines[8].substr(0, 12), "F006    .TXT");
     }},
    {"two columns and five entries: three rows, entries 1 and 4, 2 and 5, 3 alone",
     [](PrinterRunFixture& f) {
       f.files(5);
       f.plainHead();
       f.printOn(OutputDevice::nonLaserPrinter, 12);  // "5¼ 2 & Size": columns at 3 and 26
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_GT(lines.size(), 6u);
       // Name at 3, size to 22, TAB(26), name, size to 45, TAB(47), side.
       EXPECT_EQ(lines[3], "\xB3 F001    .TXT       1   F004    .TXT       1 \xB3");
       EXPECT_EQ(lines[4], "\xB3 F002    .TXT       1   F005    .TXT       1 \xB3");
       EXPECT_EQ(lines[5], "\xB3 F003    .TXT       1                        \xB3");
     }},
    {"a size too wide for Name and Size is rounded with its unit, and the side stays",
     [](PrinterRunFixture& f) {
       f.file("BIG.DAT", std::string(1234567, 'b'));
       f.plainHead();
       f.printOn(OutputDevice::nonLaserPrinter, 12);
     },
     [](const std::string& stream, PrinterRunFixture&) {
       const std::vector<std::string> lines = linesOf(stream);
       ASSERT_GT(lines.size(), 3u);
       EXPECT_EQ(lines[2], "\xB3 A:\\                         1,234,567 Bytes \xB3");  // the total fits its picture
       EXPECT_EQ(lines[3], "\xB3 BIG     .DAT  1.2 MB                        \xB3");
     }},
    {"a list of no lines (a hand-edited Lines Per List of 0) neither fails nor loops",
     [](PrinterRunFixture& f) {
       f.smallDrive();
       for (int row : {1, 8, 9}) {
         f.settings.linesPerList[row] = 0;
         f.printOn(OutputDevice::nonLaserPrinter, row);
       }
     },
     [](const std::string& stream, PrinterRunFixture&) { EXPECT_EQ(countOf(stream, "GO      .TXT"), 3); }},
};

TEST(PrinterFrames, EdgeCasesOfTheFramesAndTheChannel) {
  for (const FrameCase& c : frameCases) {
    SCOPED_TRACE(c.what);
    PrinterRunFixture f;
    c.print(f);
    c.check(f.stream(), f);
  }
}

// A folder without read permission gets its head and one row saying so, and
// the frame keeps its sides. Root reads everything: the run is made as nobody.
TEST(PrinterListing, AnUnreadableFolderIsOneRowInTheFrame) {
  PrinterRunFixture f;
  f.file("LOCKED/SECRET.TXT", "hidden");
  f.file("OPEN/SEEN.TXT", "seen");
  for (const TempDir* dir : {&f.driveA, &f.ports, &f.noLabels})
    std::filesystem::permissions(dir->path(), std::filesystem::perms::all);
  chmod((f.driveA / "LOCKED").c_str(), 0);
  f.plainHead();
  EXPECT_EQ(runUnprivileged([&] {
              f.printOn(OutputDevice::nonLaserPrinter, 8);
              return 0;
            }),
            0);
  const std::vector<std::string> lines = linesOf(f.stream());
  const auto locked = std::find(lines.begin(), lines.end(), "\xB3 A:\\LOCKED" + std::string(26, ' ') + "0 Bytes \xB3");
  ASSERT_NE(locked, lines.end()) << f.stream();
  EXPECT_EQ(*(locked + 1), "\xB3 ** This directory could not be read **     \xB3");
  EXPECT_NE(f.stream().find("SEEN    .TXT"), std::string::npos);
  EXPECT_EQ(f.stream().find("SECRET"), std::string::npos);
}

// A name or a title holding control bytes is printed with "_" for each: only
// the device strings and the frame's own line ends are control bytes.
TEST(PrinterListing, ControlBytesInNamesAndTitlesNeverReachThePrinter) {
  PrinterRunFixture f;
  const auto zoo = archive_testing::buildZoo({{esc + "E" + "\x0C" "X.TXT", 3}});
  f.file("GAMES.ZOO", zoo.bytes);
  f.settings.listArchives = true;
  f.plainHead();
  f.printOn(OutputDevice::nonLaserPrinter, 8, esc + "(s3B TITLE\x07");
  const std::string stream = f.stream();
  for (char byte : stream) {
    const auto code = static_cast<unsigned char>(byte);
    EXPECT_TRUE(code >= 32 || code == '\r' || code == '\n') << static_cast<int>(code);
  }
  EXPECT_NE(stream.find("_(s3B TITLE_"), std::string::npos);
  EXPECT_NE(stream.find("_e_x    .txt"), std::string::npos);  // a member, in lower case
}

}  // namespace
}  // namespace catlabel::testing
