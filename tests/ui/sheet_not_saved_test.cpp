// The Avery sheet that cannot be kept in CATLABEL.AVY is said in a box that
// waits for a key; a sheet that is kept opens none.
#include "ui/sheet_not_saved.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

// E takes the sheet out of the printer, and the cleared sheet is saved.
TEST(SheetNotSaved, ASheetThatCannotBeSavedIsSaidInABox) {
  for (const bool savable : {true, false}) {
    UiFixture f;
    if (!savable) std::filesystem::create_directory(f.driveA / "CATLABEL.AVY");  // no file can take its place
    f.settings.outputDevice = OutputDevice::averyLaser;
    f.draw();
    LabelPlacerState& labels = f.program.labels;
    labels.started = true;
    labels.sheet.sheetSize = labels.keptSheet.sheetSize = sheet5196Positions;
    labels.sheet.usedPositions[1] = labels.keptSheet.usedPositions[1] = true;
    f.console.script(Key("E"));
    if (!savable) f.console.script(Key("k"));
    commandTurn(f.program);
    EXPECT_EQ(f.console.keysLeft(), 0u) << savable;
    EXPECT_EQ(f.row(20, 24, 60) == "Label Sheet Not Saved In CATLABEL.AVY", !savable) << f.row(20, 24, 60);
    if (savable) {
      EXPECT_EQ(readHostFile(f.driveA / "CATLABEL.AVY"), " 0 \r\n 0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
    }
  }
}

}  // namespace
}  // namespace catlabel
