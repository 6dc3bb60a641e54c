#pragma once
// Whether the start of a stream is printer text at all: an accidental
// binary (a program, an archive, a picture) would otherwise become
// hundreds of thousands of pages of noise. The bytes that no printer stream
// of the program holds are the C0 controls other than BS, TAB, LF, FF, CR,
// SO, SI, DC2, DC4 and ESC, and DEL; the data of a PCL block (ESC ... nW, a
// soft font or a raster row) is binary by right and is not judged.
#include <cstddef>
#include <string_view>

namespace catlabel::pdf {

class PrinterTextJudge {
 public:
  // How much of the stream's start is judged.
  static constexpr std::size_t window = 64 * 1024;
  // Below this the stream is too short to tell, and too short to matter.
  static constexpr std::size_t leastJudged = 512;

  void look(std::string_view bytes);
  // The whole window has been judged.
  bool judgedAll() const { return judged_ >= window; }
  // More than one byte in sixteen of what was judged holds no printer text.
  bool mostlyNotPrinterText() const;
  // Of the bytes judged, the share of those, in per cent.
  int foreignPercent() const;

 private:
  enum class State { text, escape, parameter, data };
  void lookAt(unsigned char byte);

  State state_ = State::text;
  std::size_t dataLeft_ = 0;
  std::size_t value_ = 0;
  std::size_t judged_ = 0;
  std::size_t foreign_ = 0;
};

}  // namespace catlabel::pdf
