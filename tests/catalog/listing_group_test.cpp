#include <gtest/gtest.h>

#include "catalog/directory_listing.h"

namespace catlabel {
namespace {

TEST(ListingGroup, TheModeTextChoosesTheLayoutAndAnUnknownTextNone) {
  const struct {
    const char* modeText;
    ListingGroup group;
  } cases[] = {
      {"SCREEN", ListingGroup::screen}, {"FILE", ListingGroup::file},   {"P5C", ListingGroup::list},
      {"P6X", ListingGroup::list},      {"L5C", ListingGroup::label},   {"L6X", ListingGroup::label},
      {"P8", ListingGroup::page},       {"L86X", ListingGroup::page},   {"QUIT", ListingGroup::none},
      {"", ListingGroup::none},         {"p5c", ListingGroup::none},    {"END", ListingGroup::none},
  };
  for (const auto& c : cases) EXPECT_EQ(listingGroup(c.modeText), c.group) << '"' << c.modeText << '"';
}

}  // namespace
}  // namespace catlabel
