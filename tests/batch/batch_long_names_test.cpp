// A Disk listing of a run from the command line under the files' own long
// names: UTF-8, the name column as wide as the folder's longest name, the
// folders' own names in the headers, and no control byte on the way; on a
// FAT image, the names mdir shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "batch/batch_program.h"
#include "pdf/pdf_capture.h"
#include "platform/console/memory_console.h"
#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/io/cp437.h"
#include "platform/printer/memory_printer_port.h"
#include "support/crlf_lines.h"
#include "support/disk_images.h"
#include "support/long_name_table.h"
#include "support/shell_commands.h"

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
  std::vector<std::string> listing(const std::string& source, bool longNames, std::vector<RunOption> more = {}) {
    const std::string output = temp / "LIST.TXT";
    std::filesystem::remove(output);  // the listing is appended to it
    std::vector<RunOption> options = {{"--device", "disk"}, {"--output", output}};
    options.insert(options.end(), more.begin(), more.end());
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

// A name that needs no long name shows its 8.3 name.
TEST(BatchLongNames, AnImageNameWithoutALongNameShowsItsShortName) {
  if (!imageToolsAvailable()) GTEST_SKIP() << "mtools is not installed";
  LongNameRun run;
  const std::optional<FatImage> image = makeFloppy(run.temp, "disk.img", 360, "GAMES");
  ASSERT_TRUE(image && copyIn(*image, "::/README.TXT", "hello"));
  const std::vector<std::string> lines = run.listing(image->path, true);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(0, 16), "    README.TXT  ");
}

// A compressed tar is named as one by its long name alone: under long names
// its members follow it, each under its whole stored path.
TEST(BatchLongNames, ATarGzNamedByItsLongNameListsItsMembers) {
  if (!toolAvailable("tar")) GTEST_SKIP() << "tar is not installed";
  LongNameRun run;
  run.file("docs/guide.txt", "guide");
  ASSERT_TRUE(runUtc(run.temp.path(), "tar -czf drive/backup.tar.gz -C drive docs/guide.txt && rm -r drive/docs"));
  const std::vector<std::string> lines = run.listing(run.drive, true, {{"--archives", ""}});
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3].substr(0, 18), "    backup.tar.gz ");
  EXPECT_EQ(lines[4].substr(0, 19), "    docs/guide.txt ");
}

// Each folder of a long-names report with the names listed under its
// header, as "\\Folder|name"; the directories' own lines are left out. A
// folder too long for its header line has its bytes on the next line.
std::set<std::string> reportNames(const std::vector<std::string>& lines) {
  static const std::regex header(R"(^A:(\\.*?) +[0-9,]+ BYTES$)");
  static const std::regex longHeader(R"(^A:(\\.*)$)");
  static const std::regex bytesLine(R"(^ +[0-9,]+ BYTES$)");
  static const std::regex entry(R"(^    (.*?) +[0-9,]+  [0-9]{2}/[0-9]{2}/[0-9]{2}  [0-9:]{8}$)");
  std::set<std::string> names;
  std::string folder;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    if (std::regex_match(line, m, header) ||
        (i + 1 < lines.size() && std::regex_match(lines[i + 1], bytesLine) && std::regex_match(line, m, longHeader))) {
      folder = m[1];
      names.insert(folder + "|");
    } else if (std::regex_match(line, m, entry)) {
      names.insert(folder + "|" + std::string(m[1]));
    }
  }
  return names;
}

// The same from what mdir -/ -a shows in a UTF-8 locale: the long name where
// an entry has one, else its 8.3 name.
std::set<std::string> mdirNames(const FatImage& image) {
  static const std::regex header("^Directory for ::(/.*)$");
  static const std::regex entry(
      "^(.+?) +(<DIR>|[0-9]+) +[0-9]{4}-[0-9]{2}-[0-9]{2} +[0-9]{1,2}:[0-9]{2}(  (.*))?$");
  std::set<std::string> names;
  std::string folder;
  std::istringstream text(outputOf(std::filesystem::path(image.path).parent_path().string(),
                                   "LC_ALL=C.UTF-8 MTOOLS_SKIP_CHECK=1 mdir -/ -a -i " + shellQuoted(image.target) + " ::"));
  for (std::string line; std::getline(text, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      folder = std::regex_replace(std::string(m[1]) == "/" ? std::string("\\") : std::string(m[1]), std::regex("/"), "\\");
      names.insert(folder + "|");
      continue;
    }
    if (!std::regex_match(line, m, entry) || m[2] == "<DIR>") continue;
    std::string shortName = std::regex_replace(std::string(m[1]), std::regex(" +"), ".");
    names.insert(folder + "|" + (m[4].matched ? std::string(m[4]) : shortName));
  }
  return names;
}

struct FatLongNames : ::testing::Test {
  LongNameRun run;
  std::optional<FatImage> image;
  void SetUp() override {
    if (!imageToolsAvailable()) GTEST_SKIP() << "mtools is not installed";
    image = makeFloppy(run.temp, "disk.img", 1440, "NAMES");
    ASSERT_TRUE(image);
    const std::string tree = run.temp.dir("tree");
    for (const char* name : {"\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 na\xC3\xAFve.txt",  // Ünïcödé naïve.txt
                             "A much longer name than eight.jpeg", "two.dots.tar.gz", "README.TXT",
                             "Deep Folder/Inner Folder/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt",  // 日本語.txt
                             "Deep Folder/plain.c"})
      run.temp.file("tree/" + std::string(name), "data");
    ASSERT_TRUE(runUtc(tree, "LC_ALL=C.UTF-8 mcopy -s -i " + shellQuoted(image->target) + " * ::/"));
  }
};

TEST_F(FatLongNames, TheReportListsTheNamesMdirShows) {
  const std::set<std::string> listed = reportNames(run.listing(image->path, true));
  EXPECT_EQ(listed, mdirNames(*image));
  EXPECT_TRUE(listed.count("\\Deep Folder\\Inner Folder|\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt"));
}

// A piece whose checksum no longer fits its short entry is ignored.
TEST_F(FatLongNames, ADamagedLongEntryFallsBackToTheShortName) {
  const std::optional<std::size_t> shortEntry = entryOffset(*image, "TWODOT~1GZ ");
  ASSERT_TRUE(shortEntry && *shortEntry >= 32);
  const std::string bytes = readHostFile(image->path);
  patchBytes(image->path, *shortEntry - 32 + 13, std::string(1, static_cast<char>(bytes[*shortEntry - 32 + 13] ^ 0x5A)));
  const std::set<std::string> listed = reportNames(run.listing(image->path, true));
  EXPECT_TRUE(listed.count("\\|TWODOT~1.GZ"));
  EXPECT_FALSE(listed.count("\\|two.dots.tar.gz"));
  EXPECT_TRUE(listed.count("\\|A much longer name than eight.jpeg"));  // its neighbour keeps its name
}

// Latin-1 bytes as UTF-8.
std::string utf8OfLatin1(const std::string& bytes) {
  std::string text;
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text += byte;
    } else {
      text += static_cast<char>(0xC0 | code >> 6);
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

// The same from isoinfo -l with its options (-R, or -J with Latin-1 names).
std::set<std::string> isoinfoNames(const std::string& iso, const std::string& options, bool latin1) {
  static const std::regex header("^Directory listing of (/.*)$");
  static const std::regex entry(R"(^([d-])\S+ .*\[ *[0-9]+ [0-9]+\]  (.*)$)");
  std::set<std::string> names;
  std::string folder;
  std::istringstream text(outputOf(std::filesystem::path(iso).parent_path().string(),
                                   "LC_ALL=C.UTF-8 isoinfo -l " + options + " -i " + shellQuoted(iso)));
  for (std::string line; std::getline(text, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (latin1) line = utf8OfLatin1(line);
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      std::string path = m[1];
      if (path.size() > 1 && path.back() == '/') path.pop_back();
      folder = std::regex_replace(path, std::regex("/"), "\\");
      names.insert(folder + "|");
    } else if (std::regex_match(line, m, entry) && m[1] == "-") {
      names.insert(folder + "|" + std::string(m[2]));
    }
  }
  return names;
}

struct IsoLongNames : ::testing::Test {
  LongNameRun run;
  std::string tree = run.temp.dir("tree");
  void SetUp() override {
    if (!isoToolsAvailable() || !toolAvailable("xorriso")) GTEST_SKIP() << "xorriso, genisoimage or isoinfo missing";
  }
  void files(std::initializer_list<const char*> names) {
    for (const char* name : names) run.temp.file("tree/" + std::string(name), "data");
  }
};

TEST_F(IsoLongNames, RockRidgeNamesMatchIsoinfo) {
  files({"\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 na\xC3\xAFve.txt", "A much longer name than eight.jpeg",
         "Deep Folder/Inner/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "Deep Folder/plain.c",
         "Deep Folder/a name of well over one hundred characters, so that Rock Ridge has to carry it in more than "
         "one NM entry of its record.txt"});
  const std::string iso = run.temp / "rr.iso";
  ASSERT_TRUE(runUtc(tree, "xorriso -as mkisofs -R -o " + shellQuoted(iso) + " . 2>/dev/null"));
  EXPECT_EQ(reportNames(run.listing(iso, true)), isoinfoNames(iso, "-R", false));
}

TEST_F(IsoLongNames, JolietNamesMatchIsoinfo) {
  files({"\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 na\xC3\xAFve.txt", "A much longer name than eight.jpeg",
         "Deep Folder/Inner/two.dots.tar.gz", "Deep Folder/plain.c"});
  const std::string iso = run.temp / "joliet.iso";
  ASSERT_TRUE(runUtc(tree, "genisoimage -J -input-charset utf-8 -o " + shellQuoted(iso) + " . 2>/dev/null"));
  EXPECT_EQ(reportNames(run.listing(iso, true)), isoinfoNames(iso, "-J -j iso8859-1", true));
}

// With both trees the names are Rock Ridge's, as Linux mounts the image, even
// where Joliet cuts or changes them; the 8.3 names are still the Joliet
// tree's, so the default listing is that of the same image without Rock Ridge.
TEST_F(IsoLongNames, RockRidgeNamesComeBeforeJolietNames) {
  const std::string beyondJoliet(70, 'j');  // Joliet keeps 64 characters
  files({"\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 na\xC3\xAFve.txt", "what?*.txt",
         "Deep Folder/Inner/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "Deep Folder/plain.c",
         "Deep Folder/a name well beyond the sixty-four characters that Joliet keeps of it.txt"});
  run.temp.file("tree/" + beyondJoliet + " folder/inside.txt", "data");
  for (const char* empty : {"empty one.txt", "empty two.txt"}) run.temp.file("tree/" + std::string(empty), "");
  const std::string both = run.temp / "both.iso", joliet = run.temp / "joliet.iso";
  ASSERT_TRUE(runUtc(tree, "xorriso -as mkisofs -R -J -o " + shellQuoted(both) + " . 2>/dev/null"));
  ASSERT_TRUE(runUtc(tree, "xorriso -as mkisofs -J -o " + shellQuoted(joliet) + " . 2>/dev/null"));
  const std::set<std::string> listed = reportNames(run.listing(both, true));
  EXPECT_EQ(listed, isoinfoNames(both, "-R", false));
  EXPECT_TRUE(listed.count("\\" + beyondJoliet + " folder|inside.txt"));
  EXPECT_EQ(run.listing(both, false), run.listing(joliet, false));
}

// Each member under its whole stored path, folders included.
TEST(BatchLongNames, AZipListsEachMembersWholePath) {
  if (!toolAvailable("zip")) GTEST_SKIP() << "zip is not installed";
  LongNameRun run;
  for (const char* name : {"include/c++/12/bits/stl_algo.h", "include/c++/12/vector", "README"})
    run.temp.file("zipped/" + std::string(name), "data");
  ASSERT_TRUE(runIn(run.temp.dir("zipped"), "zip -qr " + shellQuoted(run.drive + "/SRC.ZIP") + " include README"));
  std::vector<std::string> lines = run.listing(run.drive, true, {{"--archives", ""}});
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  for (const char* member : {"include/c++/12/bits/stl_algo.h", "include/c++/12/vector", "README"})
    EXPECT_NE(text.find(member), std::string::npos) << member << " in\n" << text;
}

// A printer keeps each name of the table in its 12-column cell, in code page
// 437, and so does the PDF that catlabel-pdf makes of the stream.
TEST(BatchLongNames, APrinterAndItsPdfKeepEachNameInItsCell) {
  LongNameRun run;
  for (const LongNameCase& c : longNameCases()) run.file(c.host, "1");
  run.file("Sub Folder/x.txt", "1");
  const ParsedBatchOptions options = parseBatchOptions({{"--device", "nonlaser"}, {"--long-names", ""}});
  ASSERT_EQ(runBatchProgram({run.console, run.disk, run.printer, run.errors, false}, *options.options, {run.drive}), 0)
      << run.errors.str();
  const std::string stream = run.printer.bytes();
  EXPECT_NE(stream.find("A:\\Sub Folder"), std::string::npos);  // the folder's head
  for (const LongNameCase& c : longNameCases())
    EXPECT_NE(stream.find(utf8ToCp437(c.printer).value_or("?")), std::string::npos) << c.printer;
  for (const char* raw : {"\x1B[2J", "\xE2\x80\xAE", "Document.txt", "\t"}) EXPECT_EQ(stream.find(raw), std::string::npos) << raw;

  const pdf::testing::ProgramRun rendered = pdf::testing::runCatlabelPdf({}, stream);
  ASSERT_EQ(rendered.status, 0) << rendered.errors;
  const std::vector<pdf::testing::PdfWord> words = pdf::testing::pdfWords(rendered.pdf);
  for (const LongNameCase& c : longNameCases()) {
    // The cell's last word: a PDF's words end at its spaces.
    const std::string cell = c.printer.substr(0, c.printer.find_last_not_of(' ') + 1);
    const std::string word = cell.substr(cell.rfind(' ') + 1);
    EXPECT_EQ(pdf::testing::findWord(words, word).text, word) << c.host;
  }
}

// The names of a listing's entries, in their order.
std::vector<std::string> entryNames(const std::vector<std::string>& lines) {
  static const std::regex entry(R"(^    (.*?) +[0-9,]+  [0-9]{2}/[0-9]{2}/[0-9]{2}  [0-9:]{8}$)");
  std::vector<std::string> names;
  for (const std::string& line : lines)
    if (std::smatch m; std::regex_match(line, m, entry)) names.push_back(m[1]);
  return names;
}

// By long name, letter case ignored; the filespec matches long names too.
TEST(BatchLongNames, SortedAndMatchedByTheLongNames) {
  LongNameRun run;
  for (const char* name : {"beta.txt", "Zebra.jpeg", "alpha two.txt", "Alpha one.txt", "photo.jpeg", "PHOTO.JPE"})
    run.file(name, "1");
  EXPECT_EQ(entryNames(run.listing(run.drive, true, {{"--sort", "name"}})),
            (std::vector<std::string>{"Alpha one.txt", "alpha two.txt", "beta.txt", "PHOTO.JPE", "photo.jpeg",
                                      "Zebra.jpeg"}));
  EXPECT_EQ(entryNames(run.listing(run.drive, true, {{"--sort", "name"}, {"--descending", ""}})).front(), "Zebra.jpeg");
  // *.jpeg takes the 8.3 names' *.JPE and the long names' .jpeg.
  EXPECT_EQ(entryNames(run.listing(run.drive, true, {{"--sort", "name"}, {"--filespec", "*.jpeg"}})),
            (std::vector<std::string>{"PHOTO.JPE", "photo.jpeg", "Zebra.jpeg"}));
  EXPECT_EQ(entryNames(run.listing(run.drive, true, {{"--sort", "name"}, {"--filespec", "a*"}})),
            (std::vector<std::string>{"Alpha one.txt", "alpha two.txt"}));
}

}  // namespace
}  // namespace catlabel::testing
