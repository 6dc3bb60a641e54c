// Long names as each output shows them: whole in the report file (UTF-8),
// fitted to the screen's widest name column (14) and to a printer's name
// cell (12) in code page 437, with "~" before a kept extension. No control
// character and no bidirectional override reaches any of them.
#include "output/long_name_cells.h"

#include <gtest/gtest.h>

#include "core/long_names.h"
#include "platform/io/cp437.h"

namespace catlabel {
namespace {

FileEntry withLongName(const std::string& hostName) {
  FileEntry entry;
  entry.name = "SHORT~1.TXT";
  entry.longName = longNameText(hostName);
  return entry;
}

TEST(LongNameCells, EachNameOnEachOutput) {
  const std::string longest = std::string(251, 'a') + ".txt";  // 255 bytes, the most a host name holds
  const struct {
    std::string host;
    std::string report;   // UTF-8
    std::string screen;   // 14 columns, shown as UTF-8
    std::string printer;  // 12 columns, shown as UTF-8
  } cases[] = {
      {"report.txt", "report.txt", "report.txt    ", "report.txt  "},
      {"My Document.txt", "My Document.txt", "My Docume~.txt", "My Docu~.txt"},
      {"archive.tar.gz", "archive.tar.gz", "archive.tar.gz", "archive.~.gz"},
      {"no extension at all", "no extension at all", "no extension ~", "no extensio~"},
      {".profile", ".profile", ".profile      ", ".profile    "},
      {"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 na\xC3\xAFve.txt", "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 na\xC3\xAFve.txt",
       "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 n~.txt", "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9~.txt"},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "___.txt       ",
       "___.txt     "},  // CJK: outside code page 437
      {longest, longest, "aaaaaaaaa~.txt", "aaaaaaa~.txt"},
      {"bad\x1B[2Jname.txt", "bad_[2Jname.txt", "bad_[2Jna~.txt", "bad_[2J~.txt"},
      {"tab\there\r\x7F\xC2\x9B", "tab_here___", "tab_here___   ", "tab_here___ "},
      {"evil\xE2\x80\xAEtxt.exe", "evil_txt.exe", "evil_txt.exe  ", "evil_txt.exe"},
  };
  for (const auto& c : cases) {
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
