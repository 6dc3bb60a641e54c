// The handler's table with the lines of a run from the command line: the
// decisions are the table's, as on the screen when the user gives up, and a
// case that opens no box on the screen writes no line either. The one
// difference: a report file that cannot be opened is not replaced by the
// default name, since the user named it.
#include "batch/batch_error_lines.h"

#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch_run.h"
#include "core/program.h"
#include "platform/console/memory_console.h"
#include "platform/drives/disk_services.h"

namespace catlabel {
namespace {

TEST(BatchErrorLines, TheTableDecidesAndEachBoxBecomesOneLine) {
  const struct {
    int code;
    Step step;
    ErrorDecision decision;
    std::string line;  // empty: none
  } cases[] = {
      {71, Step::runRootDirectory, {Outcome::abandon}, "catlabel: SRC: problem with drive A: (error 71, step 4300)"},
      {70, Step::runReportFile, {Outcome::abandon},
       "catlabel: SRC: the report file /out/list.txt is write-protected (error 70, step 4600)"},
      {61, Step::runReportFile, {Outcome::abandon},
       "catlabel: SRC: the disk of the report file /out/list.txt is full (error 61, step 4600)"},
      {57, Step::runReportFile, {Outcome::abandon},
       "catlabel: SRC: the report file /out/list.txt cannot be written (error 57, step 4600)"},
      {76, Step::runReportFile, {Outcome::abandon},
       "catlabel: SRC: the report file /out/list.txt cannot be written (error 76, step 4600)"},
      {25, Step::runListing, {Outcome::mainScreen}, "catlabel: SRC: the printer on LPT1 has a fault (error 25, step 4500)"},
      {24, Step::runListing, {Outcome::terminate}, "catlabel: SRC: unexpected error (error 24, step 4500)"},
      {53, Step::openSettingsFile, {Outcome::continueAtStep, Step::repairSettings}, ""},
      {62, Step::readLaserCommandFile, {Outcome::continueAtStep, Step::closeLaserCommandFile}, ""},
      {6, Step::convertCode, {Outcome::retry}, ""},
  };
  for (const auto& c : cases) {
    MemoryConsole console;
    DiskServices disk;
    std::ostringstream errors;
    BatchRun run;
    run.reportOutput = "/out/list.txt";
    BatchErrorLines lines(errors, run, false);
    Program program(console, disk, [&](Program& p, int code, Step step) { return decideError(p, code, step, lines); });
    program.settings.driveSpec = "A:";
    lines.startSource("SRC");
    EXPECT_EQ(program.handleError(program, c.code, c.step), c.decision) << c.code << " " << stepNumber(c.step);
    EXPECT_EQ(errors.str(), c.line.empty() ? "" : c.line + "\n");
    EXPECT_EQ(lines.sourceFailed(), !c.line.empty());
    EXPECT_EQ(console.sounds(), std::vector<int>{}) << "no box: " << c.code;
  }
}

// On a terminal a listing that takes more than a second gets one progress
// line, written over at each clock tick and blanked before any other line;
// a quick one, and one on no terminal, gets none.
TEST(BatchErrorLines, AProgressLineFollowsALongListingAndGivesWayToTheNextLine) {
  MemoryConsole console;
  DiskServices disk;
  BatchRun run;
  const auto progressAfter = [&](bool showProgress, double seconds) {
    std::ostringstream errors;
    BatchErrorLines lines(errors, run, showProgress);
    Program program(console, disk, [&](Program& p, int code, Step step) { return decideError(p, code, step, lines); });
    lines.startSource("SRC");
    program.run.progressStart = console.clock() - seconds;
    program.run.progressFolders = 12;
    program.run.progressEntries = 1234;
    lines.progress(program);
    lines.progress(program);  // the same tick: nothing new
    program.run.progressEntries = 1235;
    console.setClock(console.clock() + 2);
    lines.progress(program);
    console.setClock(console.clock() - 2);
    lines.sourceRefused("it failed");
    return errors.str();
  };
  const std::string first = "catlabel: SRC: Folders: 12  Files: 1,234  Time: 1:05";
  const std::string second = "catlabel: SRC: Folders: 12  Files: 1,235  Time: 1:06";  // the clock runs in ticks
  EXPECT_EQ(progressAfter(true, 65),
            "\r" + first + "\r" + second + "\r" + std::string(second.size(), ' ') + "\rcatlabel: SRC: it failed\n");
  const std::string late = "catlabel: SRC: Folders: 12  Files: 1,235  Time: 0:02";
  EXPECT_EQ(progressAfter(true, 0.5),
            "\r" + late + "\r" + std::string(late.size(), ' ') + "\rcatlabel: SRC: it failed\n");
  EXPECT_EQ(progressAfter(false, 65), "catlabel: SRC: it failed\n");
}

}  // namespace
}  // namespace catlabel
