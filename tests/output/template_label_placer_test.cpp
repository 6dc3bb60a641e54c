// A template sheet on the full screen: refused with a box on a port that
// sends the bytes as they are; on a port that renders pages, the map of a
// sheet too large for a grid shows its positions as numbers, ten a line, the
// used ones shaded, and the label's command is the template's.
#include <gtest/gtest.h>

#include "output/printer_run_fixture.h"
#include "platform/io/cp437.h"

namespace catlabel::testing {
namespace {

constexpr double mm = 72 / 25.4;
constexpr int label3Half = 3;  // "3½ Comp Label"

// LPT1 on a file, taken for a port that renders its pages (as a pdf: one does).
class RenderingPort : public HostPrinterPort {
 public:
  using HostPrinterPort::HostPrinterPort;
  bool rendersPages(int) const override { return true; }
};

LabelTemplate hundredLabels() {
  LabelTemplate sheet;
  sheet.brand = "Maker";
  sheet.part = "H100";
  sheet.paper = "A4";
  sheet.pageWidth = 210 * mm;
  sheet.pageHeight = 297 * mm;
  sheet.labelWidth = 48 * mm;
  sheet.labelHeight = 10 * mm;
  sheet.layouts = {{4, 25, 5 * mm, 10 * mm, 50 * mm, 11 * mm}};
  return sheet;
}

TEST(TemplateLabelPlacer, ARawPortRefusesTheSheetWithABoxAndPrintsNothing) {
  PrinterRunFixture fixture;
  fixture.smallDrive();
  fixture.program.labels.templateSheet = hundredLabels();
  fixture.console.script(keys::enter);  // the box's key
  fixture.printOn(OutputDevice::averyLaser, label3Half);
  EXPECT_TRUE(fixture.console.wasShown(20, 24, "Sheet Needs A pdf: Or cups: Port"));
  EXPECT_EQ(fixture.console.keysLeft(), 0u);
  EXPECT_EQ(fixture.stream(), "");
}

TEST(TemplateLabelPlacer, AHundredPositionsShowAsShadedNumbersAndTheLabelGoesToItsPlace) {
  TempDir ports;
  RenderingPort rendering({ports / "LPT1.PRN", ports / "LPT2.PRN", ports / "LPT3.PRN"}, quickPortTimes);
  PrinterRunFixture fixture({}, quickPortTimes, &rendering);
  fixture.smallDrive();
  fixture.program.labels.templateSheet = hundredLabels();
  fixture.file("catlabel.sheets", "Maker H100\t1" + std::string(98, '0') + "1\n");
  fixture.console.scriptText("12");
  fixture.console.script(keys::enter);
  fixture.console.script(keys::enter);  // one copy
  fixture.printOn(OutputDevice::averyLaser, label3Half);
  const std::optional<ScreenCopy> map = fixture.console.shownWith(10, 4, "use (ESC to Exit) [2]");
  ASSERT_TRUE(map);
  const auto text = [&](int row) { return cp437ToUtf8(map->textAt(row, 39, 40)); };
  EXPECT_EQ(text(3), "Maker H100" + std::string(30, ' '));
  EXPECT_EQ(text(4), "▓▓1▓  2   3   4   5   6   7   8   9  10 ");
  EXPECT_EQ(text(13), " 91  92  93  94  95  96  97  98  99 100▓");
  const std::string stream = readHostFile(ports / "LPT1.PRN");
  // The label chosen, 12, goes on an A4 page.
  EXPECT_EQ(stream.rfind("\x1B&l26a0L", 0), 0u) << stream.substr(0, 80);
  EXPECT_TRUE(fixture.program.labels.sheet.usedPositions[12]);
}

}  // namespace
}  // namespace catlabel::testing
