// The typed code lines of the non-laser code editor, and the numbers typed
// into the configuration prompts.
#include "config/code_line.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "platform/io/io_error.h"
#include "ui/ui_fixture.h"

namespace catlabel {
namespace {

using uitest::UiFixture;

TEST(CodeLine, TokensValuesAndDroppedCodes) {
  struct Case {
    const char* typed;
    std::vector<int> codes;
    int refusedBeeps;  // sound effect 3, one per dropped value
  };
  const std::string thirtyFive = [] {
    std::string line;
    for (int code = 1; code <= 35; ++code) line += std::to_string(code) + (code < 35 ? "," : "");
    return line;
  }();
  std::vector<int> oneToThirtyFive;
  for (int code = 1; code <= 35; ++code) oneToThirtyFive.push_back(code);
  const std::vector<Case> cases = {
      {"27, 48", {27, 48}, 0},
      {"27,48", {27, 48}, 0},
      {"27 48", {27, 48}, 0},
      {"27 , 48", {27, 0, 48}, 0},  // the lone comma is a token of its own
      {"27,,48", {27, 0, 48}, 0},
      {"27,", {27, 0}, 0},
      {"   ", {0}, 0},
      {"", {}, 0},
      {"300", {}, 1},
      {"  27,  300, -1,255, 256", {27, 255}, 3},
      {"2.5, 3.5, 254.6", {2, 4, 255}, 0},  // a half goes to the even neighbour
      {"27abc 1e1 1.5E1x", {27, 10, 15}, 0},
      {"x, 12", {0, 12}, 0},
      // Too large for 32 bits: the error handler empties the token, so 0.
      {"99999999999, 1e999, 2147483648, 15", {0, 0, 0, 15}, 0},
      {"2147483647", {}, 1},
      {thirtyFive.c_str(), oneToThirtyFive, 0},
  };
  for (const Case& c : cases) {
    UiFixture f;
    EXPECT_EQ(parseCodeLine(f.program, c.typed), c.codes) << '"' << c.typed << '"';
    EXPECT_EQ(f.console.sounds(), std::vector<int>(static_cast<std::size_t>(c.refusedBeeps), 3)) << c.typed;
    EXPECT_EQ(f.program.errors.codeTextBeingConverted, nullptr);
  }
}

TEST(CodeLine, TheWorkListGrowsByThirtyAndKeepsItsSize) {
  UiFixture f;
  EXPECT_EQ(f.program.state.codeWorkListCapacity, 30);
  std::string line;
  for (int code = 0; code < 35; ++code) line += "7 ";
  EXPECT_EQ(parseCodeLine(f.program, line).size(), 35u);
  EXPECT_EQ(f.program.state.codeWorkListCapacity, 60);
  EXPECT_EQ(parseCodeLine(f.program, "1,2").size(), 2u);
  EXPECT_EQ(f.program.state.codeWorkListCapacity, 60);
  line.clear();
  for (int code = 0; code < 61; ++code) line += "8,";
  EXPECT_EQ(parseCodeLine(f.program, line).size(), 62u) << "61 codes and the empty token after the last comma";
  EXPECT_EQ(f.program.state.codeWorkListCapacity, 90);
}

TEST(CodeLine, ALineAsLongAsTheFieldTakesIsReadWhole) {
  UiFixture f;
  std::string line;
  while (line.size() < 3998) line += "9,";
  const std::vector<int> codes = parseCodeLine(f.program, line);
  EXPECT_EQ(codes.size(), 2000u);
  EXPECT_EQ(codes.back(), 0);
}

TEST(CodeLine, TheValueOfAToken) {
  EXPECT_EQ(codeValue("27,"), 27);
  EXPECT_EQ(codeValue(","), 0);
  EXPECT_EQ(codeValue(""), 0);
  EXPECT_EQ(codeValue("  -2147483648"), -2147483648L);
  EXPECT_EQ(codeValue("1d3"), 1000);
  EXPECT_EQ(codeValue("1e"), 1);
  EXPECT_EQ(codeValue("e5"), 0);
  EXPECT_THROW(codeValue("2147483647.5"), IoError);  // rounds up beyond 32 bits
  EXPECT_THROW(codeValue(std::string(5000, '9')), IoError);
}

TEST(TypedInteger, WholeAnswersOnly) {
  struct Case {
    const char* typed;
    std::optional<int> value;
  };
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"   ", 0},
                                         {" 12 ", 12},
                                         {"-3", -3},
                                         {"+7", 7},
                                         {"2.5", 2},
                                         {"3.5", 4},
                                         {"1e2", 100},
                                         {"-32768", -32768},
                                         {"32767", 32767},
                                         {"32768", std::nullopt},
                                         {"1e999", std::nullopt},
                                         {"abc", std::nullopt},
                                         {"12abc", std::nullopt},
                                         {"1 2", std::nullopt},
                                         {".", std::nullopt},
                                         {"-", std::nullopt}})
    EXPECT_EQ(typedInteger(c.typed), c.value) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace catlabel
