#pragma once
// What a printer puts on a sheet: character cells on the logical page, and
// where that logical page lies on the physical letter sheet.
#include <cstdint>
#include <optional>
#include <vector>

namespace catlabel::pdf {

inline constexpr double pointsPerInch = 72.0;
// Letter paper, 8½ x 11 inches, the paper of every format, in points.
inline constexpr double sheetWidth = 8.5 * pointsPerInch;
inline constexpr double sheetHeight = 11.0 * pointsPerInch;

// The sheet in the printer, in points: letter unless the stream chose another.
struct PaperSize {
  double width = sheetWidth;
  double height = sheetHeight;
  bool operator==(const PaperSize&) const = default;
};
// The PCL page size codes the printer knows (ESC "&l" # "A"); nothing for others.
std::optional<PaperSize> pclPaperSize(int code);

// The PCL orientations, in the order of their command values 0 to 3.
enum class Orientation : std::uint8_t { portrait, landscape, reversePortrait, reverseLandscape };

inline constexpr std::uint8_t boldStyle = 1;
inline constexpr std::uint8_t italicStyle = 2;

// One character printed on the logical page, in points from its top left.
struct PrintedCell {
  float left = 0;
  float top = 0;
  float width = 0;   // the advance of the pitch in use
  float height = 0;  // the line spacing in use: box drawing spans it, so lines join
  float pointSize = 0;
  std::uint8_t byte = 0;  // code page 437
  std::uint8_t style = 0;

  // Printers put the baseline three quarters of a line below the line's top.
  float baseline() const { return top + 0.75f * height; }
};

// A rectangle filled black (a PCL rule), in points on the logical page.
struct FilledRect {
  double left = 0, top = 0, width = 0, height = 0;
};

struct Page {
  Orientation orientation = Orientation::portrait;
  PaperSize paper;
  // The registration offsets (ESC "&l" # "U" and "Z"): the whole print moves
  // by them on the sheet, in points to the right and down.
  double offsetX = 0;
  double offsetY = 0;
  std::vector<PrintedCell> cells;
  std::vector<FilledRect> fills;
};

// The logical page of a printer: its size and its place on the sheet. The
// printable area starts a quarter inch from the left edge in portrait (0.2
// inch along the long edge in landscape), as on the LaserJet; the dot-matrix
// printers' 8-inch line sits in the same place.
double logicalWidth(Orientation orientation, const PaperSize& paper = {});
double logicalLength(Orientation orientation, const PaperSize& paper = {});

// sheet x = xx * x + xy * y + x0, sheet y = yx * x + yy * y + y0.
struct PageTransform {
  double xx, yx, xy, yy, x0, y0;
};
PageTransform sheetTransform(Orientation orientation, const PaperSize& paper = {});

// Where ejected pages go: the PDF writer, or a test's list.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void printPage(const Page& page) = 0;
};

}  // namespace catlabel::pdf
