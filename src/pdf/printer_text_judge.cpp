#include "pdf/printer_text_judge.h"

namespace catlabel::pdf {

namespace {

bool isPrinterControl(unsigned char byte) {
  switch (byte) {
    case 0x08: case 0x09: case 0x0A: case 0x0C: case 0x0D: case 0x0E: case 0x0F: case 0x12: case 0x14: case 0x1B:
      return true;
    default:
      return false;
  }
}

bool isForeign(unsigned char byte) { return (byte < 0x20 && !isPrinterControl(byte)) || byte == 0x7F; }

// A PCL parameterized command: ESC, a character from '!' to '/', a group
// character, then values each ended by a letter (lower case: more follow).
bool isParameterizedStart(unsigned char byte) { return byte >= '!' && byte <= '/'; }

}  // namespace

void PrinterTextJudge::look(std::string_view bytes) {
  for (const char byte : bytes) {
    if (judged_ >= window) return;
    lookAt(static_cast<unsigned char>(byte));
  }
}

void PrinterTextJudge::lookAt(unsigned char byte) {
  if (state_ == State::data) {
    if (--dataLeft_ == 0) state_ = State::text;
    return;
  }
  ++judged_;
  if (isForeign(byte)) ++foreign_;
  switch (state_) {
    case State::text:
      if (byte == 0x1B) state_ = State::escape;
      return;
    case State::escape:
      state_ = isParameterizedStart(byte) ? State::parameter : State::text;
      value_ = 0;
      return;
    case State::parameter:
      if (byte >= '0' && byte <= '9') {
        if (value_ < window) value_ = value_ * 10 + static_cast<std::size_t>(byte - '0');
      } else if (byte == 'W' || byte == 'w') {  // a data block of that many bytes
        dataLeft_ = value_;
        state_ = value_ > 0 ? State::data : State::text;
      } else if (byte >= 'a' && byte <= 'z') {
        value_ = 0;  // the next value of the same command
      } else if (byte != '+' && byte != '-' && byte != '.' && !(byte >= '`' && byte <= '~')) {
        state_ = State::text;  // the command's last value, or no command at all
      }
      return;
    case State::data:
      return;
  }
}

bool PrinterTextJudge::mostlyNotPrinterText() const { return judged_ >= leastJudged && foreign_ * 16 > judged_; }

int PrinterTextJudge::foreignPercent() const {
  return judged_ == 0 ? 0 : static_cast<int>(foreign_ * 100 / judged_);
}

}  // namespace catlabel::pdf
