#include "pdf/dot_matrix_interpreter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace catlabel::pdf {

namespace {

constexpr std::uint8_t esc = 27;
constexpr double picaWidth = pointsPerInch / 10;
constexpr double compressedWidth = pointsPerInch * 7 / 120;  // 17.14 characters per inch
constexpr double lineWidth = 8 * pointsPerInch;              // 80 columns at pitch 10
constexpr double sixLinesPerInch = pointsPerInch / 6;
constexpr double eightLinesPerInch = pointsPerInch / 8;
// The characters of a 9-pin head are a sixth of an inch high, whatever the pitch.
constexpr float glyphPointSize = 10;
constexpr double epsilon = 1e-6;

std::string describe(std::uint8_t code) {
  const std::string number = "(27 " + std::to_string(code) + ")";
  if (code > 32 && code < 127) return std::string("ESC ") + static_cast<char>(code) + " " + number;
  return "ESC " + number;
}

}  // namespace

DotMatrixInterpreter::DotMatrixInterpreter(PrintedPages& pages, Notices& notices)
    : pages_(pages), notices_(notices) {
  reset();
}

void DotMatrixInterpreter::feed(std::string_view bytes) {
  for (const char c : bytes) byte(static_cast<std::uint8_t>(c));
}

void DotMatrixInterpreter::finish() {
  if (state_ != State::text)
    notices_.once("the stream ends inside the printer command " +
                  (command_ ? describe(command_->code) : std::string("ESC")));
  state_ = State::text;
}

void DotMatrixInterpreter::byte(std::uint8_t value) {
  switch (state_) {
    case State::text:
      if (value == esc) {
        state_ = State::escape;
      } else if (value < 32) {
        control(value);
      } else if (value != 127) {
        print(value);
      }
      return;
    case State::escape: startCommand(value); return;
    case State::arguments: argument(value); return;
    case State::data: skipData(value); return;
    case State::nulList: skipListEntry(value); return;
  }
}

void DotMatrixInterpreter::control(std::uint8_t value) {
  switch (value) {
    case 8: backspace(); return;
    case 9: tab(); return;
    case 10:
    case 11: lineFeed(lineSpacing_); return;
    case 12: formFeed(); return;
    case 13: carriageReturn(); return;
    case 15: compressed_ = true; return;
    case 18: compressed_ = false; return;
    default: return;  // BEL, SO, DC4, CAN and the rest change nothing on paper
  }
}

void DotMatrixInterpreter::startCommand(std::uint8_t code) {
  command_ = findDotMatrixCommand(code);
  argsHeld_ = 0;
  if (!command_) {
    notices_.once("skipped the unknown printer command " + describe(code));
    state_ = State::text;
    return;
  }
  if (dotMatrixArgumentCount(*command_, args_.data(), 0) == 0) {
    argumentsComplete();
  } else {
    state_ = State::arguments;
  }
}

void DotMatrixInterpreter::argument(std::uint8_t value) {
  args_[argsHeld_++] = value;
  if (argsHeld_ >= dotMatrixArgumentCount(*command_, args_.data(), argsHeld_)) argumentsComplete();
}

void DotMatrixInterpreter::argumentsComplete() {
  if (command_->shape == ArgumentShape::nulTerminated) {
    remaining_ = 32;
    state_ = State::nulList;
    return;
  }
  remaining_ = dotMatrixDataLength(*command_, args_.data());
  if (remaining_ > 0) {
    state_ = State::data;
    return;
  }
  endCommand();
}

void DotMatrixInterpreter::skipData(std::uint8_t) {
  if (--remaining_ == 0) endCommand();
}

void DotMatrixInterpreter::skipListEntry(std::uint8_t value) {
  if (value == 0 || --remaining_ == 0) endCommand();
}

// The commands that change what lands on paper; the others were only skipped.
void DotMatrixInterpreter::endCommand() {
  state_ = State::text;
  const std::uint8_t n = args_[0];
  switch (command_->code) {
    case '0': lineSpacing_ = eightLinesPerInch; break;
    case '1': lineSpacing_ = 7.0; break;
    case '2': lineSpacing_ = sixLinesPerInch; break;
    case '3': lineSpacing_ = n * pointsPerInch / 216; break;
    case 'A': lineSpacing_ = n * pointsPerInch / 72; break;
    case '+': lineSpacing_ = n * pointsPerInch / 360; break;
    case 'J': lineFeed(n * pointsPerInch / 216); break;
    case 15: compressed_ = true; break;
    case 'E': emphasized_ = true; break;
    case 'F': emphasized_ = false; break;
    case 'G': doubleStrike_ = true; break;
    case 'H': doubleStrike_ = false; break;
    case '@': reset(); break;
    default: break;
  }
}

double DotMatrixInterpreter::cellWidth() const { return compressed_ ? compressedWidth : picaWidth; }

void DotMatrixInterpreter::print(std::uint8_t value) {
  const double width = cellWidth();
  if (x_ + width > lineWidth + epsilon) {  // the printer starts a new line by itself
    carriageReturn();
    lineFeed(lineSpacing_);
  }
  PrintedCell cell;
  cell.left = static_cast<float>(x_);
  cell.top = static_cast<float>(top_);
  cell.width = static_cast<float>(width);
  cell.height = static_cast<float>(lineSpacing_);
  cell.pointSize = glyphPointSize;
  cell.byte = value;
  cell.style = (emphasized_ || doubleStrike_) ? boldStyle : 0;
  pages_.place(cell);
  x_ += width;
}

// Continuous forms: a line past the perforation lands on the next sheet at
// the same distance below its top.
void DotMatrixInterpreter::lineFeed(double distance) {
  top_ += distance;
  if (top_ >= sheetHeight - epsilon) {
    pages_.eject();
    top_ = std::max(0.0, top_ - sheetHeight);
  }
}

void DotMatrixInterpreter::formFeed() {
  pages_.eject();
  top_ = 0;
  x_ = 0;
}

// Tab stops stand every eight characters.
void DotMatrixInterpreter::tab() {
  const double stop = 8 * cellWidth();
  const double next = (std::floor(x_ / stop + epsilon) + 1) * stop;
  if (next <= lineWidth + epsilon) x_ = next;
}

void DotMatrixInterpreter::backspace() { x_ = std::max(0.0, x_ - cellWidth()); }

void DotMatrixInterpreter::reset() {
  compressed_ = false;
  emphasized_ = false;
  doubleStrike_ = false;
  lineSpacing_ = sixLinesPerInch;
}

}  // namespace catlabel::pdf
