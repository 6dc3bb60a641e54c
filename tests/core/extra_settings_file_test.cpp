// The settings of catlabel.conf: read at start through the key table,
// written only when they change, whole or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/extra_settings_file.h"
#include "core/extra_settings_keys.h"
#include "core/settings_fixture.h"
#include "platform/drives/unprivileged.h"

namespace catlabel::testing {
namespace {

TEST(ExtraSettingKeys, FlagsReadInTheUsualSpellings) {
  for (const char* yes : {"yes", "YES", "on", "true", "1"}) EXPECT_EQ(parseFlag(yes), true) << yes;
  for (const char* no : {"no", "Off", "false", "0"}) EXPECT_EQ(parseFlag(no), false) << no;
  for (const char* bad : {"", "y", "2", "yes please"}) EXPECT_EQ(parseFlag(bad), std::nullopt) << bad;
}

TEST(ExtraSettingKeys, EveryKeyReadsBackWhatWasWritten) {
  ExtraSettings changed;
  changed.longNames = true;
  ConfFile file;
  putExtraSettings(changed, file);
  EXPECT_EQ(extraSettingsFrom(file), changed);
  EXPECT_EQ(file.text(), "long-names = yes\n");

  ConfFile untouched("# mine\nlong-names = perhaps\n");  // unreadable: the default, and left as written
  EXPECT_EQ(extraSettingsFrom(untouched), ExtraSettings{});
  putExtraSettings(ExtraSettings{}, untouched);
  EXPECT_EQ(untouched.text(), "# mine\nlong-names = perhaps\n");
  ConfFile defaults;
  putExtraSettings(ExtraSettings{}, defaults);
  EXPECT_EQ(defaults.text(), "");
}

struct ExtraSettingsFile : SettingsFixture, ::testing::Test {
  bool exists() const { return std::filesystem::exists(hostFile("catlabel.conf")); }
};

TEST_F(ExtraSettingsFile, MissingFileGivesDefaultsAndDefaultsWriteNoFile) {
  loadExtraSettings(program);
  EXPECT_EQ(program.extra, ExtraSettings{});
  EXPECT_TRUE(saveExtraSettings(program));
  EXPECT_FALSE(exists());
}

TEST_F(ExtraSettingsFile, AChangedSettingIsWrittenWithTheFilesOtherLinesKept) {
  write("catlabel.conf", "# by hand\nrecord = no\nnot a setting\nlong-names = no\n");
  loadExtraSettings(program);
  EXPECT_FALSE(program.extra.longNames);
  EXPECT_TRUE(switchLongNames(program));
  EXPECT_EQ(read("catlabel.conf"), "# by hand\nrecord = no\nnot a setting\nlong-names = yes\n");

  program.extra = ExtraSettings{};
  loadExtraSettings(program);  // the next start
  EXPECT_TRUE(program.extra.longNames);
  EXPECT_TRUE(longNamesShown(program));
}

TEST_F(ExtraSettingsFile, TheCommandLineOptionHoldsForTheRunOnly) {
  loadExtraSettings(program);
  program.state.longNamesOption = true;
  EXPECT_TRUE(longNamesShown(program));
  EXPECT_TRUE(saveExtraSettings(program));
  EXPECT_FALSE(exists());  // not kept
  EXPECT_TRUE(switchLongNames(program));  // N from the option's long names: back to 8.3, and kept
  EXPECT_FALSE(longNamesShown(program));
  EXPECT_FALSE(exists());  // 8.3 is the default, so still nothing to write
}

// CI runs as root, who may write anywhere: the save runs as nobody in a child.
TEST_F(ExtraSettingsFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  write("catlabel.conf", "long-names = no\n");
  chmod(home.path().c_str(), 0755);
  chmod(hostFile("catlabel.conf").c_str(), 0644);
  loadExtraSettings(program);
  const int result = testing::runUnprivileged([&] {
    if (geteuid() != 0) chmod(home.path().c_str(), 0555);
    if (switchLongNames(program)) return 11;
    return program.extra.longNames ? 0 : 12;  // the choice holds for the run
  });
  EXPECT_EQ(result, 0) << "255 no privileges to drop, 11 reported as saved, 12 choice lost, -1 no child";
  EXPECT_EQ(read("catlabel.conf"), "long-names = no\n");
}

}  // namespace
}  // namespace catlabel::testing
