// N on the main screen: long names or 8.3 names, said in a message box that
// goes at the next key, and kept in catlabel.conf.
#include "ui/names_switch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/extra_settings_file.h"
#include "platform/drives/unprivileged.h"
#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using namespace catlabel::uitest;

struct NamesSwitch : UiFixture {
  NamesSwitch() { draw(); }
  void turn(const Key& key) {
    console.script(key);
    commandTurn(program);
  }
  std::string conf() const { return readHostFile(driveA.path() + "/catlabel.conf"); }
};

TEST(NamesSwitch, NSwitchesTheNamesSaysWhichAndKeepsTheChoice) {
  NamesSwitch f;
  f.turn(Key("a"));
  f.turn(Key("a"));  // the version line has gone
  const std::string rest = f.row(5) + f.row(12) + f.console.rowAttributes(23);
  f.turn(Key("n"));
  EXPECT_TRUE(f.program.extra.longNames);
  EXPECT_EQ(f.row(20, 24, 43), std::string(longNamesShownText));
  EXPECT_EQ(f.attr(20, 24), whiteOnRed);
  EXPECT_EQ(f.conf(), "long-names = yes\n");
  f.console.scriptPause(1.0);
  f.turn(Key("x"));
  EXPECT_EQ(f.row(20), std::string(80, ' '));
  EXPECT_EQ(f.row(5) + f.row(12) + f.console.rowAttributes(23), rest);  // nothing else changed

  f.turn(Key("N"));
  EXPECT_FALSE(f.program.extra.longNames);
  EXPECT_EQ(f.row(20, 24, 42), std::string(shortNamesShownText));
  EXPECT_EQ(f.conf(), "long-names = no\n");
}

// CI runs as root, who may write anywhere: the switch runs as nobody.
TEST(NamesSwitch, AChoiceThatCannotBeKeptSaysSo) {
  NamesSwitch f;
  chmod(f.driveA.path().c_str(), 0755);
  const int result = testing::runUnprivileged([&] {
    f.turn(Key("n"));
    if (!longNamesShown(f.program)) return 11;
    if (f.row(21, 24, 49) != std::string(choiceNotSavedText)) return 12;
    return 0;
  });
  EXPECT_EQ(result, 0) << "255 no privileges to drop, 11 not switched, 12 no word of the failure, -1 no child";
}

}  // namespace
}  // namespace catlabel
