// catlabel --print on the in-memory console (its clock runs on waits, and a
// wait for a key that no one gives fails the test), real drives on temporary
// folders and a printer port in memory: the lines in place of the boxes, the
// answers of the dialogs, and the sources that fail while the others print.
#include "batch/batch_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/console/memory_console.h"
#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_services.h"
#include "platform/printer/memory_printer_port.h"
#include "support/crlf_lines.h"

namespace catlabel::testing {
namespace {

const std::string esc = "\x1B";
// The position command of a 5196 label, up to its margin.
const std::string small = esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l0O" + esc + "&l0E" + esc +
                          "&l8D" + esc + "&a";
// Formats: 3 a 5196 label, 8 a list, 9 a label too wide for the sheet,
// 1 a page without a sleeve margin, 10 a list with one.
constexpr const char* label5196 = "3";

struct BatchFixture {
  TempDir temp;
  std::string one = temp.dir("one"), two = temp.dir("two");
  MemoryConsole console;
  DiskServices disk;
  MemoryPrinterPort printer;
  std::ostringstream errors;
  bool showProgress = false;

  BatchFixture() {
    temp.file("one/README.TXT", "hello");
    temp.file("two/SUB/NOTES.DOC", "notes");
    disk.setHomeOverride(temp.dir("home"));
    disk.setLabelDirectory(temp.dir("labels"));
  }

  int run(std::initializer_list<RunOption> options, const std::vector<std::string>& sources) {
    const ParsedBatchOptions parsed = parseBatchOptions(options);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return runBatchProgram({console, disk, printer, errors, showProgress}, *parsed.options, sources);
  }
  std::vector<std::string> errorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(errors.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The lines of the printer stream that begin with ESC.
  std::vector<std::string> commandLines() const {
    std::vector<std::string> commands;
    for (const std::string& line : crlfLinesOf(printer.bytes()))
      if (!line.empty() && line[0] == '\x1B') commands.push_back(line);
    return commands;
  }
};

// The printer wait runs its ten seconds on the clock, then the source fails
// with its line; a fault or the end of the paper fails it at once. The next
// source is printed all the same.
TEST(BatchProgram, APrinterThatFailsFailsItsSourceWithALine) {
  const struct {
    int code;
    int failures;
    const char* line;
    double seconds;  // at least this long on the clock
    std::size_t jobs;
  } cases[] = {
      {68, 100000, ": the printer on LPT1 is unavailable: printer fault (error 68, step 4500)", 20, 0},
      {25, 1, ": the printer on LPT1 has a fault: printer fault (error 25, step 4500)", 0, 1},
      {27, 1, ": the printer on LPT1 is out of paper: printer fault (error 27, step 4500)", 0, 1},
  };
  for (const auto& c : cases) {
    BatchFixture f;
    f.printer.failWrites(c.code, 0, c.failures);
    const double start = f.console.clock();
    EXPECT_EQ(f.run({{"--device", "nonlaser"}}, {f.one, f.two}), 1) << c.code;
    const std::vector<std::string> lines = f.errorLines();
    ASSERT_FALSE(lines.empty()) << c.code;
    EXPECT_EQ(lines[0], "catlabel: " + f.one + c.line);
    if (c.code == 68) {
      EXPECT_EQ(lines, (std::vector<std::string>{lines[0], "catlabel: " + f.two + c.line}));
    }
    EXPECT_GE(f.console.clock() - start, c.seconds) << c.code;
    EXPECT_LT(f.console.clock() - start, c.seconds + 5) << c.code;
    EXPECT_EQ(f.printer.jobs().size(), c.jobs) << c.code;
  }
}

// The report file given is the one: a name that cannot be written fails its
// source, and the listing never goes to the default name instead.
TEST(BatchProgram, AnOutputThatCannotBeWrittenFailsWithItsNameCodeAndStep) {
  BatchFixture f;
  const std::string missing = f.temp / "no/such/dir/LIST.TXT";
  const struct {
    std::string output;
    std::string line;
  } cases[] = {
      {missing, "the report file " + missing + " cannot be written: " + missing +
                    ": No such file or directory (error 76, step 4600)"},
      {"/dev/full", "the disk of the report file /dev/full is full: /dev/full: No space left on device (error 61, step 4600)"},
      {f.two, "the report file " + f.two + " cannot be written: " + f.two + ": Is a directory (error 64, step 4600)"},
  };
  const std::filesystem::path defaultReport = std::filesystem::current_path() / "CATLABEL.TXT";
  const bool defaultThere = std::filesystem::exists(defaultReport);
  for (const auto& c : cases) {
    BatchFixture g;
    EXPECT_EQ(g.run({{"--device", "disk"}, {"--output", c.output.c_str()}}, {g.one}), 1);
    EXPECT_EQ(g.errorLines(), std::vector<std::string>{"catlabel: " + g.one + ": " + c.line});
  }
  EXPECT_FALSE(std::filesystem::exists(f.temp / "no"));
  EXPECT_EQ(std::filesystem::exists(defaultReport), defaultThere);
}

// A source that is no drive is named; the others are listed in their turn.
TEST(BatchProgram, ASourceThatIsNoDriveFailsAndTheOthersArePrinted) {
  BatchFixture f;
  const std::string notAnImage = f.temp.file("notes.img", "no disk in here");
  const std::string output = f.temp / "LIST.TXT";
  const std::string dangling = f.temp / "dangling";
  std::filesystem::create_symlink(f.temp / "gone", dangling);
  EXPECT_EQ(f.run({{"--device", "disk"}, {"--output", output.c_str()}},
                  {f.one, notAnImage, f.temp / "missing", dangling, "Q:", f.two}),
            1);
  EXPECT_EQ(f.errorLines(), (std::vector<std::string>{
                                "catlabel: " + notAnImage + ": not a directory or a FAT or ISO 9660 disk image",
                                "catlabel: " + f.temp / "missing" + ": no such file or directory",
                                "catlabel: " + dangling + ": no such file or directory",
                                "catlabel: drive Q: cannot be read",
                            }));
  const std::string listing = readHostFile(output);
  EXPECT_LT(listing.find("README  .TXT"), listing.find("NOTES   .DOC"));
  EXPECT_NE(listing.find("A:\\SUB"), std::string::npos);
}

// The position given goes to the first label, further copies and the next
// sources to the lowest free positions, as the dialog would offer them.
TEST(BatchProgram, AveryLabelsGoToThePositionGivenThenToTheLowestFree) {
  BatchFixture f;
  EXPECT_EQ(f.run({{"--device", "avery"}, {"--format", label5196}, {"--position", "5"}, {"--copies", "2"}},
                  {f.one, f.two}),
            0)
      << f.errors.str();
  // 5196 margins 0, 45, 91 by column; lines 10, 34, 58 by row.
  EXPECT_EQ(f.commandLines(), (std::vector<std::string>{small + "45l34R", small + "0l10R", small + "45l10R",
                                                        small + "91l10R"}));
  EXPECT_EQ(f.errors.str(), "");
}

// What the dialogs would refuse ends the source with the refusal.
TEST(BatchProgram, AnAnswerThatTheDialogsWouldRefuseEndsTheSource) {
  const struct {
    std::initializer_list<RunOption> options;
    const char* line;
  } cases[] = {
      {{{"--device", "avery"}, {"--format", "8"}},
       "Avery-Laser needs an AVERY LABEL format; this format is a list (choose one with --format)"},
      {{{"--device", "avery"}, {"--format", "9"}}, "this format is too wide for AVERY labels"},
      {{{"--device", "avery"}, {"--format", label5196}, {"--position", "10"}}, "10 is not a valid position"},
      {{{"--device", "sleeve"}, {"--format", "1"}}, "Size not suitable for printing on a disk sleeve"},
  };
  for (const auto& c : cases) {
    BatchFixture f;
    EXPECT_EQ(f.run(c.options, {f.one}), 1) << c.line;
    EXPECT_EQ(f.errors.str(), "catlabel: " + f.one + ": " + c.line + "\n");
    EXPECT_EQ(f.commandLines(), std::vector<std::string>{}) << c.line;
  }
  // The sheet is kept between runs: a position printed last time is used.
  BatchFixture f;
  EXPECT_EQ(f.run({{"--device", "avery"}, {"--format", label5196}, {"--position", "4"}}, {f.one}), 0);
  EXPECT_EQ(f.run({{"--device", "avery"}, {"--format", label5196}, {"--position", "4"}}, {f.one}), 1);
  EXPECT_EQ(f.errors.str(), "catlabel: " + f.one + ": Position 4 was used already.\n");
}

// A sleeve is taken to be in the printer: the set-up goes out unasked.
TEST(BatchProgram, ASleeveIsSetUpWithoutAQuestion) {
  BatchFixture f;
  EXPECT_EQ(f.run({{"--device", "sleeve"}, {"--format", "10"}}, {f.one}), 0) << f.errors.str();
  const std::vector<std::string> commands = f.commandLines();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front(), esc + "E" + esc + "(10U" + esc + "(s0P" + esc + "(s16.66h8.5V" + esc + "&l02o44e8D" + esc +
                                  "&a21l0R");
}

// The options are for this run: nothing is saved, and the Screen device,
// which needs the full screen, is refused before any source is read.
TEST(BatchProgram, NothingIsSavedAndTheScreenDeviceIsRefused) {
  BatchFixture f;
  const std::string output = f.temp / "LIST.TXT";
  EXPECT_EQ(f.run({{"--device", "disk"}, {"--output", output.c_str()}, {"--sort", "size"}}, {f.one}), 0);
  EXPECT_FALSE(std::filesystem::exists(f.temp / "home/CATLABEL.PRM"));
  EXPECT_EQ(f.run({{"--device", "screen"}}, {f.one}), 2);
  EXPECT_EQ(f.errors.str(),
            "catlabel: the Output Device given is Screen, which needs the full screen: give --device disk (--output - "
            "lists on standard output) or a printer\n");
}

// Progress, when it is shown: one line per source with its files.
TEST(BatchProgram, ProgressIsOneLinePerSourceWithItsFiles) {
  BatchFixture f;
  f.showProgress = true;
  const std::string output = f.temp / "LIST.TXT";
  EXPECT_EQ(f.run({{"--device", "disk"}, {"--output", output.c_str()}}, {f.one, f.two}), 0);
  EXPECT_EQ(f.errorLines(), (std::vector<std::string>{"catlabel: " + f.one + ": 1 files", "catlabel: " + f.two + ": 1 files"}));
}

}  // namespace
}  // namespace catlabel::testing
