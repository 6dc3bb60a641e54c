// Print runs to a file port compared byte for byte with streams written by
// hand (tests/fixtures/printer), one for each printer family and device.
#include <gtest/gtest.h>

#include "output/printer_run_fixture.h"
#include "support/golden_stream.h"

namespace catlabel::testing {
namespace {

struct PrinterGolden : PrinterRunFixture, ::testing::Test {
  PrinterGolden() { smallDrive(); }

  void expectStream(const std::string& goldenName, std::size_t figureWidth = 9) {
    const std::string expected = goldenStreamFile(goldenName);
    const std::string actual = maskedStream(stream(), figureWidth);
    EXPECT_EQ(readableLines(actual), readableLines(expected));
    EXPECT_EQ(actual, expected);
  }
};

TEST_F(PrinterGolden, BorderedListFilledToItsLinesPerList) {
  settings.borderStyle = 2;
  printOn(OutputDevice::nonLaserPrinter, 8, "MY DISKS");
  expectStream("bordered_5_normal.txt");
}

TEST_F(PrinterGolden, CompressedListBetweenTheNonLaserCodes) {
  settings.borderStyle = 1;
  settings.totalSpaceAtTop = false;
  settings.dateTimeAtBottom = false;
  settings.directorySpacing = false;
  printOn(OutputDevice::nonLaserPrinter, 2);
  expectStream("compressed_3_5.txt");
}

TEST_F(PrinterGolden, LabelPaddedToTheLabelHeight) {
  printOn(OutputDevice::nonLaserPrinter, 9, "MY DISKS");
  expectStream("label_5_norm.txt");
}

TEST_F(PrinterGolden, PageListingAcrossAPageBreak) {
  settings.linesPerList[1] = 18;
  printOn(OutputDevice::nonLaserPrinter, 1, "MY DISKS");
  expectStream("page_8_5_x_11.txt", 11);
}

TEST_F(PrinterGolden, LaserListWithTheTitleEmphasisKeepsItsRightSide) {
  const std::string esc = "\x1B";
  settings.laserCommands[8] = {esc + "E" + esc + "(10U", " " + esc + "(s0P ", esc + "(s10.00h12.0V", esc + "&l0O",
                               esc + "&l0E", esc + "&l6D", esc + "&a0l1R", esc + "E"};
  settings.totalSpaceAtTop = false;
  settings.dateTimeAtBottom = false;
  settings.directorySpacing = false;
  printOn(OutputDevice::laserPrinter, 8, "MY DISKS");
  expectStream("laser_5_normal.txt");
}

}  // namespace
}  // namespace catlabel::testing
