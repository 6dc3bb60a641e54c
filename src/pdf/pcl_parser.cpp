#include "pdf/pcl_parser.h"

#include <string>

namespace catlabel::pdf {

namespace {

constexpr std::uint8_t esc = 27;
// PCL values stay within ±32767; a longer digit string only has to be read.
constexpr double valueLimit = 1e12;
constexpr double fractionLimit = 1e6;

bool isParameterizedCharacter(std::uint8_t b) { return b >= 33 && b <= 47; }
bool isGroupCharacter(std::uint8_t b) { return b >= 96 && b <= 126; }
bool isParameterCharacter(std::uint8_t b) { return b >= 96 && b <= 126; }
bool isTerminationCharacter(std::uint8_t b) { return b >= 64 && b <= 94; }
bool isTwoCharacterCommand(std::uint8_t b) { return b >= 48 && b <= 126; }

char upper(std::uint8_t b) { return static_cast<char>(isParameterCharacter(b) ? b - 32 : b); }

bool carriesData(const PclCommand& c) {
  return c.letter == 'W' || (c.parameterized == '*' && c.group == 'b' && c.letter == 'V');
}
bool isTransparentPrint(const PclCommand& c) { return c.parameterized == '&' && c.group == 'p' && c.letter == 'X'; }
bool entersHpgl(const PclCommand& c) { return c.parameterized == '%' && c.group == 0 && c.letter == 'B'; }
bool isUniversalExit(const PclCommand& c) {
  return c.parameterized == '%' && c.group == 0 && c.letter == 'X' && c.value == -12345;
}

std::uint64_t byteCount(double value) { return value > 0 ? static_cast<std::uint64_t>(value) : 0; }

}  // namespace

PclParser::PclParser(PclEvents& events, Notices& notices) : events_(events), notices_(notices) {}

void PclParser::feed(std::string_view bytes) {
  for (const char c : bytes) byte(static_cast<std::uint8_t>(c));
}

void PclParser::finish() {
  switch (state_) {
    case State::escape:
    case State::group:
    case State::value: notices_.once("the stream ends inside a PCL command"); break;
    case State::data:
    case State::transparent:
      notices_.once("the stream ends inside a " + std::to_string(blockLength_) + "-byte data block, " +
                    std::to_string(remaining_) + " bytes short");
      break;
    default: break;
  }
  state_ = State::text;
}

void PclParser::byte(std::uint8_t value) {
  switch (state_) {
    case State::text: text(value); return;
    case State::escape: escape(value); return;
    case State::group: group(value); return;
    case State::value: this->value(value); return;
    case State::data:
      if (--remaining_ == 0) state_ = State::text;
      return;
    case State::transparent:
      events_.transparentByte(value);
      if (--remaining_ == 0) state_ = State::text;
      return;
    case State::pjlLine: pjlLine(value); return;
    case State::pjlSkip:
      if (value == '\n') state_ = State::pjlLine;
      return;
    case State::hpgl:
      if (value == esc) state_ = State::escape;
      return;
  }
}

void PclParser::text(std::uint8_t value) {
  if (value == esc) {
    state_ = State::escape;
  } else if (value < 32) {
    events_.control(value);
  } else {
    events_.printable(value);
  }
}

void PclParser::escape(std::uint8_t value) {
  if (value == esc) return;  // the first ESC started nothing
  if (isParameterizedCharacter(value)) {
    command_ = PclCommand{};
    command_.parameterized = static_cast<char>(value);
    state_ = State::group;
    return;
  }
  state_ = State::text;
  if (isTwoCharacterCommand(value)) {
    events_.twoCharacterCommand(value);
  } else {
    text(value);  // no command: the byte stands for itself
  }
}

void PclParser::group(std::uint8_t value) {
  startValue();
  state_ = State::value;
  if (isGroupCharacter(value)) {
    command_.group = static_cast<char>(value);
  } else {
    this->value(value);  // ESC ( 10 U and ESC % -12345 X have no group character
  }
}

void PclParser::startValue() {
  integerPart_ = 0;
  fraction_ = 0;
  fractionScale_ = 1;
  inFraction_ = false;
  digitsSeen_ = false;
  command_.sign = 0;
  command_.value = 0;
  command_.letter = 0;
}

void PclParser::value(std::uint8_t value) {
  if (valueCharacter(value)) return;
  if (isParameterCharacter(value) || isTerminationCharacter(value)) {
    parameter(value);
  } else {
    abandon(value);
  }
}

bool PclParser::valueCharacter(std::uint8_t value) {
  if ((value == '+' || value == '-') && command_.sign == 0 && !digitsSeen_ && !inFraction_) {
    command_.sign = value == '+' ? 1 : -1;
    return true;
  }
  if (value >= '0' && value <= '9') {
    const int digit = value - '0';
    if (inFraction_) {
      if (fractionScale_ < fractionLimit) {
        fractionScale_ *= 10;
        fraction_ += digit / fractionScale_;
      }
    } else if (integerPart_ < valueLimit) {
      integerPart_ = integerPart_ * 10 + digit;
    }
    digitsSeen_ = true;
    return true;
  }
  if (value == '.' && !inFraction_) {
    inFraction_ = true;
    return true;
  }
  return false;
}

double PclParser::fieldValue() const { return (command_.sign < 0 ? -1 : 1) * (integerPart_ + fraction_); }

// A parameter character continues a combined sequence (ESC & l 0o 0e 8D);
// a termination character ends it.
void PclParser::parameter(std::uint8_t value) {
  command_.letter = upper(value);
  command_.value = fieldValue();
  events_.command(command_);
  if (carriesData(command_) || isTransparentPrint(command_)) {
    blockLength_ = remaining_ = byteCount(command_.value);
    state_ = remaining_ == 0 ? State::text : carriesData(command_) ? State::data : State::transparent;
  } else if (entersHpgl(command_)) {
    state_ = State::hpgl;
  } else if (isUniversalExit(command_)) {
    state_ = State::pjlLine;
  } else if (isTerminationCharacter(value)) {
    state_ = State::text;
  } else {
    startValue();
  }
}

// A byte that no PCL sequence may hold ends the broken sequence; a control
// code or a new ESC still acts, a printable byte belongs to the broken command.
void PclParser::abandon(std::uint8_t value) {
  notices_.once("skipped a malformed PCL command");
  state_ = State::text;
  if (value < 32) text(value);
}

// Job-control lines after a universal exit: "@PJL ..." up to the line feed.
void PclParser::pjlLine(std::uint8_t value) {
  if (value == '@') {
    state_ = State::pjlSkip;
  } else if (value != '\r' && value != '\n' && value != ' ' && value != '\t') {
    state_ = State::text;
    text(value);
  }
}

}  // namespace catlabel::pdf
