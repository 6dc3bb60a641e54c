#include "config/code_line.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "core/text_blanks.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

constexpr int workListStep = 30;
constexpr int lowestCode = 0, highestCode = 255;

struct Token {
  std::string text;
  Step step;
  bool more;  // a comma or a blank ended it, so another token follows
};

// Takes the next token off the front of the line.
Token nextToken(std::string_view& line) {
  const std::size_t comma = line.find(',');
  const std::size_t blank = line.find(' ');
  if (comma != std::string_view::npos) {
    // Up to and including the comma, or up to and including a blank before it.
    const std::size_t length = (blank < comma ? blank : comma) + 1;
    Token token{std::string(line.substr(0, length)), Step::convertCode, true};
    line = withoutLeadingBlanks(line.substr(length));
    return token;
  }
  if (blank != std::string_view::npos) {
    Token token{std::string(line.substr(0, blank + 1)), Step::convertLastCode, true};
    line = withoutLeadingBlanks(line.substr(blank + 1));
    return token;
  }
  Token token{std::string(line), Step::convertLastCode, false};
  line = {};
  return token;
}

// The handler empties the token on an overflow; it points at it meanwhile.
long convertUnderStep(Program& program, Token& token) {
  struct Pointing {
    Program& program;
    ~Pointing() { program.errors.codeTextBeingConverted = nullptr; }
  } pointing{program};
  program.errors.codeTextBeingConverted = &token.text;
  long value = 0;
  runAtStep(program, token.step, [&] { value = codeValue(token.text); });
  return value;
}

}  // namespace

long codeValue(std::string_view token) {
  const LeadingNumber number = leadingNumber(token);
  if (!number.found) return 0;
  const double rounded = roundHalfEven(number.value);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
    throw IoError(errorCode::overflow, "printer code beyond 32 bits");
  return static_cast<long>(rounded);
}

std::vector<int> parseCodeLine(Program& program, std::string_view typed) {
  std::vector<int> codes;
  if (typed.empty()) return codes;
  int& capacity = program.state.codeWorkListCapacity;
  codes.reserve(static_cast<std::size_t>(capacity));
  std::string_view line = withoutBlanksAround(typed);
  for (bool more = true; more;) {
    Token token = nextToken(line);
    more = token.more;
    const long value = convertUnderStep(program, token);
    if (value < lowestCode || value > highestCode) {
      program.console.playSound(soundEffect::message);
      continue;
    }
    codes.push_back(static_cast<int>(value));
    if (static_cast<int>(codes.size()) > capacity) {
      capacity += workListStep;
      codes.reserve(static_cast<std::size_t>(capacity));
    }
  }
  return codes;
}

}  // namespace catlabel
