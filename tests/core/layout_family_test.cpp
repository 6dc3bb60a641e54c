#include <gtest/gtest.h>

#include "core/format_table.h"

namespace catlabel {
namespace {

TEST(LayoutFamily, TheFormatCodeChoosesThePrinterLayoutAndAnUnknownCodeNone) {
  const struct {
    const char* code;
    std::optional<LayoutFamily> family;
  } cases[] = {
      {"P5C", LayoutFamily::borderedList}, {"P6X", LayoutFamily::borderedList}, {"L5C", LayoutFamily::label},
      {"L6X", LayoutFamily::label},        {"P8", LayoutFamily::page},          {"L86X", LayoutFamily::page},
      {"SCREEN", std::nullopt},            {"FILE", std::nullopt},              {"QUIT", std::nullopt},
      {"", std::nullopt},                  {"p5c", std::nullopt},               {"END", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(listedFamily(c.code), c.family) << '"' << c.code << '"';
}

}  // namespace
}  // namespace catlabel
