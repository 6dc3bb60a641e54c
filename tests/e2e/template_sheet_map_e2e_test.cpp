// The real program in tmux with a 30-position A4 sheet from catlabel.conf:
// the sheet's map beside the position dialog, two labels printed to a pdf:
// port, and at the next start both positions shaded and the third offered.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/tmux_session.h"
#include "pdf/pdf_capture.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;

// Seen only while the main screen is up, so waiting for it marks the end of the start, of a print
// run or of a cancelled dialog.
const char* mainScreenText = "F10 or ESC - Quit CATLABEL";
const std::string mapIndent(38, ' ');  // the map starts at column 39

// Both starts of the program share this one home, so what the first records in catlabel.sheets is
// there for the second. The member temp has to stay first, because the initialisers of the paths
// below read it.
struct MapFixture {
  testing::TempDir temp;
  fs::path drive = fs::path(temp.path()) / "DRIVE";
  fs::path home = fs::path(temp.path()) / "HOME";
  fs::path pdf = fs::path(temp.path()) / "labels.pdf";

  MapFixture() {
    testing::writeHostFile(drive / "README.TXT", "hello\r\n");
    testing::writeHostFile(home / "catlabel.conf", "sheet = JAC 7029\n");
  }
  std::string command() const {
    // The shell prints the exit status after the program ends, so a wait for DONE 0 checks both
    // the end and the status.
    return std::string(CATLABEL_BINARY) + " --quiet --drive A=" + drive.string() + " --home " + home.string() +
           " --port LPT1=pdf:" + pdf.string() + " A; echo DONE $?";
  }
};

// Opens the position dialog from the main screen and returns the screen with the map, leaving the
// dialog open for the caller's next key. The prompt's bracketed default has to be the offered
// position. EXPECT is used because ASSERT cannot return from a function with a result.
std::string mapShown(const TmuxSession& tmux, const std::string& offered) {
  tmux.sendKeys("p");
  EXPECT_TRUE(tmux.waitFor("use (ESC to Exit) [" + offered + "]? ")) << tmux.capture();
  return tmux.capture();
}

TEST(TemplateSheetMapEndToEnd, TwoLabelsOnA30PositionSheetAreShadedAtTheNextStart) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  if (!fs::exists("/usr/share/libglabels-3.0/templates/jac-iso-templates.xml")) FAIL() << "glabels-data is not installed";
  MapFixture fixture;
  {
    TmuxSession tmux(fixture.command());
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    tmux.sendKeys("5 Right Right Right Right");  // NonLaser Printer to Avery-Laser
    ASSERT_TRUE(tmux.waitFor("5 - Output Device    Avery-Laser")) << tmux.capture();
    tmux.sendKeys("6 Left Left Left Left Left");  // 5¼ Normal to 3½ Comp Label
    ASSERT_TRUE(tmux.waitFor("3\u00BD Comp Label")) << tmux.capture();
    const std::string map = mapShown(tmux, "1");
    EXPECT_EQ(line(map, 2), mapIndent + "JAC 7029") << map;
    EXPECT_EQ(line(map, 3), mapIndent + "┌────────────┬────────────┬────────────┐") << map;
    EXPECT_EQ(line(map, 4), mapIndent + "│      1     │      2     │      3     │") << map;
    EXPECT_EQ(line(map, 5), mapIndent + "├────────────┼────────────┼────────────┤") << map;
    EXPECT_EQ(line(map, 22), mapIndent + "│      28    │      29    │      30    │") << map;
    EXPECT_EQ(line(map, 23), mapIndent + "└────────────┴────────────┴────────────┘") << map;
    // The map shares this line with the dialog's text, so only the 29 characters of the text are
    // compared.
    EXPECT_EQ(line(map, 8).substr(0, 29), "   Select a Label Position to") << map;
    tmux.sendKeys("Enter");
    ASSERT_TRUE(tmux.waitFor("How many copies  [1]? ")) << tmux.capture();
    // Two copies starting at position 1 take positions 1 and 2.
    tmux.sendKeys("2 Enter");
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    tmux.sendKeys("F10");
    ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  }
  EXPECT_EQ(pdf::testing::pdfPageCount(testing::readHostFile(fixture.pdf)), 1);  // both on the one sheet
  // One digit for each position follows the tab: two used ones and 28 free ones make the 30 of the
  // sheet.
  EXPECT_EQ(testing::readHostFile(fixture.home / "catlabel.sheets"), "JAC 7029\t11" + std::string(28, '0') + "\r\n");
  {
    TmuxSession tmux(fixture.command());
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    const std::string map = mapShown(tmux, "3");
    EXPECT_EQ(line(map, 4), mapIndent + "│▓▓▓▓▓ 1 ▓▓▓▓│▓▓▓▓▓ 2 ▓▓▓▓│      3     │") << map;
    // Leaves the dialog without printing.
    tmux.sendKeys("Escape");
    ASSERT_TRUE(tmux.waitFor(mainScreenText)) << tmux.capture();
    tmux.sendKeys("F10");
    ASSERT_TRUE(tmux.waitFor("DONE 0")) << tmux.capture();
  }
}

}  // namespace
}  // namespace catlabel::e2e
