// The text of the code on a label, and back: what a scan gives is what
// names the disk; a text too long for a code gives none.
#include <gtest/gtest.h>

#include "output/label_code.h"

namespace catlabel::testing {
namespace {

TEST(LabelCode, TheTextNamesTheDiskAndReadsBack) {
  EXPECT_EQ(diskCodeText(42, "GAMES \x85 GO   "), "catlabel:disk/42 GAMES \xC3\xA0 GO");  // code page 437 to UTF-8
  EXPECT_EQ(diskCodeText(std::nullopt, "    "), "catlabel:disk");
  struct Case {
    const char* text;
    std::optional<DiskCode> read;
  };
  const Case cases[] = {
      {"catlabel:disk/42 GAMES \xC3\xA0 GO", DiskCode{42, "GAMES \xC3\xA0 GO"}},
      {"catlabel:disk/7", DiskCode{7, ""}},
      {"catlabel:disk Tools", DiskCode{std::nullopt, "Tools"}},
      {"catlabel:disk", DiskCode{}},
      {"catlabel:disk/", std::nullopt},
      {"catlabel:disk/x Tools", std::nullopt},
      {"catlabel:disk/99999999999999999999", std::nullopt},
      {"catlabel:disks", std::nullopt},
      {"https://example.org", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseDiskCodeText(c.text), c.read) << c.text;
}

TEST(LabelCode, ModulesAreSquareAndATextTooLongHasNone) {
  const std::vector<std::vector<bool>> modules = qrModules("catlabel:disk/42 GAMES");
  ASSERT_GE(modules.size(), 21u);
  for (const std::vector<bool>& row : modules) EXPECT_EQ(row.size(), modules.size());
  EXPECT_TRUE(modules[0][0]);  // the corner of a finder pattern
  EXPECT_TRUE(qrModules(std::string(8000, 'x')).empty());
}

}  // namespace
}  // namespace catlabel::testing
