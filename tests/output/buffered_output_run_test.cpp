// Print runs through the output buffer: a printer that fails in the middle
// of a long listing gets every byte once, and whatever an error box is
// about, the output so far is out before the box shows.
#include <gtest/gtest.h>

#include <cstdio>

#include "errors/error_handler.h"
#include "output/print_run_fixture.h"
#include "output/printer_commands.h"
#include "platform/io/io_error.h"
#include "platform/io/output_buffer.h"

namespace catlabel::testing {
namespace {

const std::string printerBox = "There is a problem with printer LPT1";

void printLongListing(PrintRunFixture& f) {
  for (int n = 1; n <= 3000; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "F%04d.TXT", n);
    f.file(name, "x");
  }
  f.settings.outputDevice = OutputDevice::nonLaserPrinter;
  f.settings.formatNumber = 8;
  printRun(f.program, f.questions);
}

// The printer takes a first part of a buffer in the middle of the run, then
// fails; any key at the box goes on with the byte after that part.
TEST(BufferedOutputRun, APrinterThatFailsPartWayGetsTheWholeStreamOnce) {
  PrintRunFixture reference;
  printLongListing(reference);
  const std::string& expected = reference.printer.bytes();
  ASSERT_GT(expected.size(), 2 * OutputBuffer::capacity);

  PrintRunFixture f;
  f.printer.failWrites(errorCode::deviceFault, 1000);
  std::size_t receivedAtBox = 0;
  f.console.whenShown(19, 21, printerBox, [&] { receivedAtBox = f.printer.bytes().size(); }, {Key(" ")});
  printLongListing(f);
  EXPECT_EQ(f.console.answersLeft(), 0u);
  EXPECT_EQ(receivedAtBox, 1000u);  // the first of the buffer's writes, with the run under way
  EXPECT_EQ(f.printer.bytes().size(), expected.size());
  EXPECT_TRUE(f.printer.bytes() == expected);
  EXPECT_EQ(f.printer.jobs().size(), 1u);
}

// A failure that is not the buffer's own: the bytes held are written before
// the handler draws its box.
TEST(BufferedOutputRun, TheOutputSoFarIsOutBeforeAnErrorBox) {
  PrintRunFixture f;
  StringSink file;
  OutputBuffer buffer(file, f.console.pendingOutput());
  writeAll(buffer, "the listing so far\r\n");
  std::string writtenAtBox;
  f.console.whenShown(20, 24, "Problem with Drive", [&] { writtenAtBox = file.bytes(); }, {Key("k")});
  handleError(f.program, errorCode::deviceIoError, Step::runRootDirectory);
  EXPECT_EQ(f.console.answersLeft(), 0u);
  EXPECT_EQ(writtenAtBox, "the listing so far\r\n");
}

// A job given up at the printer error box leaves the channel's column where
// the printer's line stands, not where the bytes it never got would have
// put it.
TEST(BufferedOutputRun, AJobGivenUpLeavesTheColumnWhereThePrinterIs) {
  PrintRunFixture f;
  f.printer.failWrites(errorCode::outOfPaper, 0, 1000);
  f.console.whenShown(19, 21, printerBox, {}, {Key("q")});
  EXPECT_THROW(resetPrinter(f.program), BackToMainScreen);
  EXPECT_EQ(f.printer.jobsAbandoned(), 1);
  EXPECT_EQ(f.program.printerColumns.column, 0);
  f.printer.failWrites(0, 0, 0);
  resetPrinter(f.program);
  EXPECT_EQ(f.program.printerColumns.column, 1);
}

}  // namespace
}  // namespace catlabel::testing
