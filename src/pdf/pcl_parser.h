#pragma once
// HP PCL syntax. Splits a byte stream into printable bytes, control codes and
// escape sequences by the syntax alone (ESC, a parameterised character, a
// group character, value fields, parameter characters and a termination
// character), so that every sequence is taken whole, known or not, and no
// byte of a command is ever printed. Commands that carry data (ESC ) s # W
// of a soft-font header and the other "W" commands) are skipped by their
// byte count; ESC & p # X delivers its bytes as transparent print data. PJL
// lines after a universal exit and HP-GL/2 between ESC % # B and the next
// escape are skipped.
#include <cstdint>
#include <string_view>

#include "pdf/notices.h"

namespace catlabel::pdf {

struct PclCommand {
  char parameterized = 0;  // '&', '(', ')', '*', '%' ...
  char group = 0;          // 'l', 'a', 's' ...; 0 in sequences without one, as ESC ( 10 U
  char letter = 0;         // the parameter or termination character, in upper case
  double value = 0;        // an empty value field counts as 0
  int sign = 0;            // +1 or -1 for a signed value: a relative move
};

class PclEvents {
 public:
  virtual ~PclEvents() = default;
  virtual void printable(std::uint8_t byte) = 0;  // 32 and above, outside commands
  virtual void control(std::uint8_t byte) = 0;    // below 32, outside commands
  virtual void twoCharacterCommand(std::uint8_t byte) = 0;  // ESC E, ESC 9 ...
  virtual void command(const PclCommand& command) = 0;
  virtual void transparentByte(std::uint8_t byte) = 0;
};

class PclParser {
 public:
  PclParser(PclEvents& events, Notices& notices);
  void feed(std::string_view bytes);
  // Reports a sequence or data block that the end of the stream cut off.
  void finish();

 private:
  enum class State { text, escape, group, value, data, transparent, pjlLine, pjlSkip, hpgl };

  void byte(std::uint8_t value);
  void text(std::uint8_t value);
  void escape(std::uint8_t value);
  void group(std::uint8_t value);
  void value(std::uint8_t value);
  bool valueCharacter(std::uint8_t value);
  void parameter(std::uint8_t value);
  void startValue();
  void abandon(std::uint8_t value);
  void pjlLine(std::uint8_t value);
  double fieldValue() const;

  PclEvents& events_;
  Notices& notices_;
  State state_ = State::text;
  PclCommand command_;
  // The value field being read.
  double integerPart_ = 0;
  double fraction_ = 0;
  double fractionScale_ = 1;
  bool inFraction_ = false;
  bool digitsSeen_ = false;
  std::uint64_t remaining_ = 0;  // data bytes still to skip or to print
  std::uint64_t blockLength_ = 0;
};

}  // namespace catlabel::pdf
