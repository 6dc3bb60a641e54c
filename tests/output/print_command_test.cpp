// P and G on the main screen start the print run; the message area is
// cleared at the next turn.
#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace catlabel::uitest {
namespace {

TEST(PrintCommand, PAndGListTheDriveAndGiveBackTheMainScreen) {
  for (const Key& key : {Key("p"), Key("G")}) {
    UiFixture f;
    f.driveA.file("README.TXT", "hello");
    f.settings.outputDevice = OutputDevice::screen;
    f.prepareValues();
    f.draw();
    const SavedRect before = f.console.saveRect(1, 1, 25, 80);
    f.console.script(key);
    f.console.scriptPause(30);
    f.console.script("x");  // ends the listing
    commandTurn(f.program);
    EXPECT_EQ(f.program.run.totalFiles, 1) << key;
    EXPECT_EQ(f.console.saveRect(1, 1, 25, 80).cells, before.cells) << key;
    EXPECT_EQ(f.screen.messageTimer, 1.0) << key;
  }
}

}  // namespace
}  // namespace catlabel::uitest
