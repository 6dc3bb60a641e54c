#pragma once
// The dot-matrix subset: text at pitch 10 or compressed (about 17 characters
// per inch, SI and DC2, ESC SI), 6 or 8 lines per inch (ESC 2, ESC 0) and the
// other line spacings, bold, CR, LF, FF, BS and HT, on continuous letter
// forms. Other ESC commands are skipped by their lengths; an unknown one is
// reported once.
#include <array>
#include <cstddef>
#include <cstdint>

#include "pdf/dot_matrix_commands.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

class DotMatrixInterpreter : public StreamInterpreter {
 public:
  DotMatrixInterpreter(PrintedPages& pages, Notices& notices);
  void feed(std::string_view bytes) override;
  void finish() override;

 private:
  enum class State { text, escape, arguments, data, nulList };

  void byte(std::uint8_t value);
  void control(std::uint8_t value);
  void startCommand(std::uint8_t code);
  void argument(std::uint8_t value);
  void skipData(std::uint8_t value);
  void skipListEntry(std::uint8_t value);
  void argumentsComplete();
  void endCommand();
  void print(std::uint8_t value);
  void carriageReturn() { x_ = 0; }
  void lineFeed(double distance);
  void formFeed();
  void tab();
  void backspace();
  void reset();
  double cellWidth() const;

  PrintedPages& pages_;
  Notices& notices_;
  State state_ = State::text;
  const DotMatrixCommand* command_ = nullptr;
  std::array<std::uint8_t, 3> args_{};
  std::size_t argsHeld_ = 0;
  std::size_t remaining_ = 0;

  bool compressed_ = false;
  bool emphasized_ = false;
  bool doubleStrike_ = false;
  double lineSpacing_ = 0;
  double x_ = 0;    // from the left end of the print line
  double top_ = 0;  // of the current line, from the top of the form
};

}  // namespace catlabel::pdf
