// catlabel.sheets keeps one map per template sheet beside CATLABEL.AVY,
// which stays as it was; a damaged map is a fresh sheet. And the ports'
// calibration as catlabel.conf gives it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/calibration.h"
#include "core/label_sheet_file.h"
#include "core/settings_fixture.h"
#include "core/sheet_template.h"

namespace catlabel::testing {
namespace {

// The number of positions is across times down: 3 by 10 gives 30, 4 by 25 gives 100 and 2 by 3
// gives 6.
LabelTemplate gridSheet(const std::string& part, int across, int down) {
  LabelTemplate sheet;
  sheet.brand = "Maker";
  sheet.part = part;
  sheet.labelWidth = sheet.labelHeight = 50;
  sheet.layouts = {{across, down, 0, 0, 60, 60}};
  return sheet;
}

struct SheetMaps : SettingsFixture, ::testing::Test {
  // Acts out one print run: read the map, mark positions, store it. The template sheet has to be
  // set first, because readLabelSheet chooses the map by it.
  void printOn(const LabelTemplate& sheet, std::initializer_list<int> used) {
    program.labels.templateSheet = sheet;
    program.labels.sheet = readLabelSheet(program);
    // Keeps the sheet as it was read, before the new positions are marked.
    program.labels.keptSheet = program.labels.sheet;
    // A sheet without a stored map is read with size 0, so the size is filled in from the
    // template.
    program.labels.sheet.sheetSize = positionCount(sheet);
    for (int position : used) program.labels.sheet.usedPositions[static_cast<std::size_t>(position)] = true;
    keepLabelSheet(program);
  }
};

TEST_F(SheetMaps, EachTemplateSheetKeepsItsOwnMapAndTheAverySheetIsLeftAlone) {
  write("CATLABEL.AVY", " 9 \r\n 1  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  const LabelTemplate thirty = gridSheet("T30", 3, 10), hundred = gridSheet("T100", 4, 25);
  printOn(thirty, {1, 30});
  printOn(hundred, {100});
  printOn(thirty, {2});  // adds to the map read back
  // Digit n stands for position n. The first and third runs together mark 1, 2 and 30: "11", 27
  // zeros and "1". T100 comes before T30 although it was printed later.
  EXPECT_EQ(read("catlabel.sheets"),
            "Maker T100\t" + std::string(99, '0') + "1\r\nMaker T30\t11" + std::string(27, '0') + "1\r\n");
  EXPECT_EQ(read("CATLABEL.AVY"), " 9 \r\n 1  0  0  0  0  0  0  0  0  0  0  0 \r\n");
  // Without a template sheet the same call reads CATLABEL.AVY, hence the size of 9.
  program.labels.templateSheet.reset();
  EXPECT_EQ(readLabelSheet(program).sheetSize, 9);
}

TEST_F(SheetMaps, ADamagedMapOrOneOfAnotherCountIsAFreshSheet) {
  const LabelTemplate sheet = gridSheet("T6", 2, 3);
  // In turn: four digits for six positions, a character that is no digit, a space where the tab
  // belongs, and a line with no usable name.
  for (const char* content : {"Maker T6\t0100\r\n", "Maker T6\t01x000\r\n", "Maker T6 010000\r\n", "\xFF\t\t"}) {
    write("catlabel.sheets", content);
    program.labels.templateSheet = sheet;
    const LabelSheet read = readLabelSheet(program);
    EXPECT_EQ(read.sheetSize, 0) << content;
    EXPECT_EQ(read.templateName, "Maker T6") << content;
    EXPECT_EQ(lowestFreePosition(read), 0) << content;
  }
  // A line feed alone is accepted as the line end. Position 1 is free, while 2 and 6 are used.
  write("catlabel.sheets", "Maker T6\t010001\n");
  EXPECT_EQ(lowestFreePosition(readLabelSheet(program)), 1);
  EXPECT_TRUE(readLabelSheet(program).usedPositions[6]);
}

// Two offsets are required and the stretch is optional, 1 when left out. The limit itself is
// allowed: 25.4 passes and 25.5 does not.
TEST(PortCalibration, ReadsOffsetsAndAStretchWithinWhatAPrinterTakes) {
  struct Case {
    const char* text;
    std::optional<Calibration> expected;
  };
  const Case cases[] = {
      {"1.5 -2", Calibration{1.5, -2, 1}},
      {"  0 0.25\t1.02 ", Calibration{0, 0.25, 1.02}},
      {"25.4 -25.4 0.9", Calibration{25.4, -25.4, 0.9}},
      {"25.5 0", std::nullopt},   // more than an inch
      {"0 0 1.2", std::nullopt},  // a stretch no printer is off by
      {"1", std::nullopt},
      {"1 2 3 4", std::nullopt},
      {"1mm 2", std::nullopt},
      {"nan 0", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCalibration(c.text), c.expected) << c.text;
  EXPECT_EQ(registrationCommand({}), "");
  // Offsets turn from millimetres into 720ths of an inch: 1 * 720 / 25.4 is 28.35, and -0.5 gives
  // -14.17. With no offset, as above, no command is sent.
  EXPECT_EQ(registrationCommand({1, -0.5, 1}), "\x1B&l28.35u-14.17Z");
}

}  // namespace
}  // namespace catlabel::testing
