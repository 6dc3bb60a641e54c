#include "platform/console/curses_library.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

// The terminal library is loaded when the screen first needs it; one that
// cannot be is named, which the screen's refusal then says.
TEST(CursesLibrary, LoadsWithEveryFunctionOrNamesTheLibraryThatCannotBeLoaded) {
  EXPECT_EQ(cursesLibrary().failure, "");
  EXPECT_NE(cursesLibrary().stdscr, nullptr);
  const CursesLibrary missing = loadCursesLibrary("libcatlabel-no-such-curses.so.6");
  EXPECT_NE(missing.failure.find("libcatlabel-no-such-curses.so.6 cannot be loaded"), std::string::npos);
  EXPECT_EQ(missing.newterm, nullptr);
}

}  // namespace
}  // namespace catlabel
