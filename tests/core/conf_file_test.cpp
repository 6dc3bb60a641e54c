// catlabel.conf's text: values read from "key = value" lines, and a changed
// key rewritten in place with every other line kept as it was.
#include <gtest/gtest.h>

#include "core/conf_file.h"

namespace catlabel::testing {
namespace {

TEST(ConfFile, ValuesOfTheLines) {
  const ConfFile file(
      "# a comment = not a key\n"
      "long-names = yes\n"
      "  sheet\t=  Avery 5196  \r\n"
      "catalogue = http://host/db#main   # the fragment stays, the comment goes\n"
      "empty =\n"
      "damaged line without an equals sign\n"
      " = no key\n"
      "twice = first\n"
      "twice = second\n"
      "last = no line end");
  const struct {
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"long-names", "yes"},  {"sheet", "Avery 5196"}, {"catalogue", "http://host/db#main"},
      {"empty", ""},          {"twice", "second"},     {"last", "no line end"},
      {"# a comment", std::nullopt}, {"damaged line without an equals sign", std::nullopt},
      {"", std::nullopt},     {"Long-Names", std::nullopt}, {"missing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(file.value(c.key), c.value) << c.key;
}

TEST(ConfFile, SetReplacesInPlaceAndKeepsEverythingElse) {
  const std::string text =
      "# catlabel settings\n"
      "\n"
      "unknown-key = kept\n"
      "long-names = no   # shown on every output\n"
      "garbage\n"
      "twice = a\r\n"
      "twice = b\r\n";
  ConfFile file(text);
  EXPECT_EQ(file.text(), text);  // read and written back unchanged

  file.set("long-names", "yes");
  file.set("twice", "c");
  file.set("twice", "c");  // the same value again changes nothing more
  file.set("sheet", "Avery 5197");
  EXPECT_EQ(file.text(),
            "# catlabel settings\n"
            "\n"
            "unknown-key = kept\n"
            "long-names = yes  # shown on every output\n"
            "garbage\n"
            "twice = a\r\n"
            "twice = c\n"
            "sheet = Avery 5197\n");
  EXPECT_EQ(file.value("twice"), "c");

  ConfFile none;
  none.set("long-names", "yes");
  EXPECT_EQ(none.text(), "long-names = yes\n");
  EXPECT_EQ(ConfFile("").text(), "");
}

}  // namespace
}  // namespace catlabel::testing
