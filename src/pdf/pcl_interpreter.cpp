#include "pdf/pcl_interpreter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace catlabel::pdf {

namespace {

constexpr double epsilon = 1e-6;
// A LaserJet's user defaults: half an inch of top and bottom margin, 6 lines
// and 10 characters per inch, 12-point type.
constexpr double defaultMargin = pointsPerInch / 2;
constexpr double defaultVmi = pointsPerInch / 6;
constexpr double defaultPitch = 10;
constexpr double defaultPointSize = 12;
constexpr std::size_t cursorStackDepth = 20;

double clampTo(double value, double low, double high) { return std::min(std::max(value, low), high); }

std::string describe(const PclCommand& c) {
  std::string text = "ESC ";
  text += c.parameterized;
  if (c.group) text += c.group;
  return text + "#" + c.letter;
}

// A signed value moves relative to the cursor, an unsigned one from the origin.
double moved(double current, const PclCommand& c, double unit, double origin) {
  return c.sign != 0 ? current + c.value * unit : origin + c.value * unit;
}

}  // namespace

const std::vector<PclInterpreter::Binding>& PclInterpreter::bindings() {
  using P = PclInterpreter;
  static const std::vector<Binding> table = {
      {'&', 'l', 'O', &P::orientation},
      {'&', 'l', 'E', &P::topMargin},
      {'&', 'l', 'F', &P::textLength},
      {'&', 'l', 'L', &P::perforationSkip},
      {'&', 'l', 'D', &P::lineSpacing},
      {'&', 'l', 'C', &P::verticalMotionIndex},
      {'&', 'l', 'H', &P::paperSource},
      {'&', 'l', 'A', &P::pageSize},
      {'&', 'l', 'U', &P::leftOffset},
      {'&', 'l', 'Z', &P::topOffset},
      {'&', 'l', 0, nullptr},  // copies, duplex, bins
      {'&', 'a', 'L', &P::leftMargin},
      {'&', 'a', 'M', &P::rightMargin},
      {'&', 'a', 'R', &P::row},
      {'&', 'a', 'C', &P::column},
      {'&', 'a', 'H', &P::horizontalDecipoints},
      {'&', 'a', 'V', &P::verticalDecipoints},
      {'&', 'a', 'P', &P::printDirection},
      {'&', 'k', 'H', &P::horizontalMotionIndex},
      {'&', 'k', 'G', &P::lineTermination},
      {'&', 'k', 'S', &P::pitchMode},
      {'&', 's', 'C', &P::endOfLineWrap},
      {'&', 'f', 'S', &P::cursorStack},
      {'&', 'f', 0, nullptr},  // macros
      {'&', 'd', 0, nullptr},  // underline
      {'&', 'u', 'D', &P::unitOfMeasure},
      {'&', 'p', 'X', nullptr},  // transparent data, printed by the parser's events
      {'&', 'n', 'W', nullptr},
      {'*', 'p', 'X', &P::horizontalUnits},
      {'*', 'p', 'Y', &P::verticalUnits},
      {'*', 'p', 0, nullptr},
      {'*', 'c', 'P', &P::rectangleFill},
      {'*', 'c', 'A', &P::rectangleWidthUnits},
      {'*', 'c', 'B', &P::rectangleHeightUnits},
      {'*', 'c', 'H', &P::rectangleWidthDecipoints},
      {'*', 'c', 'V', &P::rectangleHeightDecipoints},
      {'*', 'c', 0, nullptr},  // font and character IDs, rectangle sizes, patterns
      {'*', 'r', 'A', &P::rasterGraphics},
      {'*', 'r', 0, nullptr},
      {'*', 'b', 0, nullptr},
      {'*', 't', 0, nullptr},
      {'*', 'v', 0, nullptr},
      {'*', 'l', 0, nullptr},
      {'*', 'o', 0, nullptr},
      {'*', 'g', 0, nullptr},
      {'*', 'i', 0, nullptr},
      {'*', 'm', 0, nullptr},
      {'(', 's', 'H', &P::pitch},
      {'(', 's', 'V', &P::pointSize},
      {'(', 's', 'S', &P::style},
      {'(', 's', 'B', &P::weight},
      {'(', 's', 'P', &P::spacing},
      {'(', 's', 0, nullptr},  // typeface, character data
      {'(', 0, 0, &P::symbolSet},
      {')', 's', 'W', &P::fontHeader},
      {')', 's', 0, nullptr},  // the secondary font
      {')', 0, 0, nullptr},
      {'(', 'f', 0, nullptr},
      {'%', 0, 0, nullptr},  // language switches, taken by the parser
  };
  return table;
}

PclInterpreter::PclInterpreter(PrintedPages& pages, Notices& notices)
    : pages_(pages), notices_(notices), parser_(*this, notices) {
  reset();
}

void PclInterpreter::command(const PclCommand& c) {
  for (const Binding& binding : bindings()) {
    if (binding.parameterized != c.parameterized || binding.group != c.group) continue;
    if (binding.letter != 0 && binding.letter != c.letter) continue;
    if (binding.action) (this->*binding.action)(c);
    return;
  }
  notices_.once("skipped the unknown PCL command " + describe(c));
}

void PclInterpreter::twoCharacterCommand(std::uint8_t byte) {
  switch (byte) {
    case 'E': reset(); return;
    case '9':
      leftMargin_ = 0;
      rightMargin_ = width();
      return;
    case '=': moveDown(vmi_ / 2); return;
    case 'Y':  // display functions and self test print nothing of the stream
    case 'Z':
    case 'z': return;
    default: notices_.once(std::string("skipped the unknown PCL command ESC ") + static_cast<char>(byte));
  }
}

void PclInterpreter::printable(std::uint8_t byte) { print(byte); }

void PclInterpreter::control(std::uint8_t byte) {
  switch (byte) {
    case 8: setX(x_ - hmi_ >= leftMargin_ - epsilon ? x_ - hmi_ : std::min(x_, leftMargin_)); return;
    case 9: {
      const double stop = 8 * hmi_;
      if (stop > epsilon) setX(leftMargin_ + (std::floor((x_ - leftMargin_) / stop + epsilon) + 1) * stop);
      return;
    }
    case 10:
      if (lineTermination_ >= 2) x_ = leftMargin_;
      lineFeed();
      return;
    case 12: formFeed(); return;
    case 13: carriageReturn(); return;
    default: return;  // SO, SI and the other control codes print nothing
  }
}

void PclInterpreter::print(std::uint8_t byte) {
  if (!fitsOnLine()) {
    if (!wrap_) return;  // beyond the right margin without wrap: clipped
    carriageReturn();
    lineFeed();
  }
  if (byte != ' ') {
    PrintedCell cell;
    cell.left = static_cast<float>(x_);
    cell.top = static_cast<float>(y_ - 0.75 * vmi_);
    cell.width = static_cast<float>(hmi_);
    cell.height = static_cast<float>(vmi_);
    cell.pointSize = static_cast<float>(pointSize_);
    cell.byte = byte;
    cell.style = static_cast<std::uint8_t>((bold_ ? boldStyle : 0) | (italic_ ? italicStyle : 0));
    pages_.place(cell);
  }
  x_ += hmi_;
}

bool PclInterpreter::fitsOnLine() const { return x_ + hmi_ <= rightMargin_ + epsilon; }

void PclInterpreter::carriageReturn() {
  x_ = leftMargin_;
  if (lineTermination_ == 1 || lineTermination_ == 3) lineFeed();
}

void PclInterpreter::lineFeed() { moveDown(vmi_); }

// Past the end of the text area (perforation skip) or of the logical page the
// printer goes on at the top of the next page.
void PclInterpreter::moveDown(double distance) {
  const double target = y_ + distance;
  setY(target);
  const bool pastTextArea = perforationSkip_ && target + 0.25 * vmi_ > textBottom_ + epsilon;
  if (pastTextArea || target > length() + epsilon) newPage();
}

void PclInterpreter::formFeed() {
  newPage();
  if (lineTermination_ >= 2) x_ = leftMargin_;
}

void PclInterpreter::newPage() {
  pages_.eject();
  y_ = firstLine();
}

void PclInterpreter::setX(double x) { x_ = clampTo(x, 0, width()); }
void PclInterpreter::setY(double y) { y_ = clampTo(y, 0, length()); }

void PclInterpreter::reset() {
  pages_.ejectIfMarked();
  rectangleWidth_ = rectangleHeight_ = 0;
  pages_.setOrientation(Orientation::portrait);
  pointSize_ = defaultPointSize;
  italic_ = false;
  bold_ = false;
  setPitch(defaultPitch);
  wrap_ = false;
  perforationSkip_ = true;
  lineTermination_ = 0;
  unitsPerInch_ = 300;
  cursorStack_.clear();
  defaultPageFormat();
}

// What a reset and the orientation command give: the page format defaults.
void PclInterpreter::defaultPageFormat() {
  vmi_ = defaultVmi;
  topMargin_ = std::min(defaultMargin, length());
  textLengthFromTopMargin();
  leftMargin_ = 0;
  rightMargin_ = width();
  x_ = 0;
  y_ = firstLine();
}

void PclInterpreter::textLengthFromTopMargin() {
  const double room = length() - topMargin_ - defaultMargin;
  const double lines = vmi_ > epsilon ? std::max(0.0, std::floor(room / vmi_ + epsilon)) : 0;
  textBottom_ = vmi_ > epsilon ? topMargin_ + lines * vmi_ : length() - defaultMargin;
}

void PclInterpreter::setPitch(double pitch) {
  pitch_ = clampTo(pitch, 0.1, 576);
  hmi_ = pointsPerInch / pitch_;
}

// The same orientation again keeps the sheet: the label placer sends its
// setup, orientation included, before every label of a sheet.
void PclInterpreter::orientation(const PclCommand& c) {
  if (c.value < 0 || c.value > 3 || c.value != std::floor(c.value)) return;
  const auto wanted = static_cast<Orientation>(static_cast<int>(c.value));
  if (wanted != pages_.orientation()) {
    pages_.ejectIfMarked();
    pages_.setOrientation(wanted);
  }
  defaultPageFormat();
}

// The margin is a place on the page: lines at the spacing in force now.
void PclInterpreter::topMargin(const PclCommand& c) {
  const double margin = std::abs(c.value) * vmi_;
  if (vmi_ <= epsilon || margin > length() + epsilon) return;
  topMargin_ = margin;
  textLengthFromTopMargin();
}

void PclInterpreter::textLength(const PclCommand& c) {
  if (c.value == 0) {
    textLengthFromTopMargin();
    return;
  }
  const double bottom = topMargin_ + c.value * vmi_;
  if (c.value < 0 || vmi_ <= epsilon || bottom > length() + epsilon) return;
  textBottom_ = bottom;
}

void PclInterpreter::lineSpacing(const PclCommand& c) {
  constexpr std::array<double, 10> valid = {1, 2, 3, 4, 6, 8, 12, 16, 24, 48};
  if (std::find(valid.begin(), valid.end(), c.value) == valid.end()) {
    notices_.once("ignored a line spacing that a LaserJet does not offer (" + describe(c) + ")");
    return;
  }
  vmi_ = pointsPerInch / c.value;
}

void PclInterpreter::verticalMotionIndex(const PclCommand& c) {
  const double vmi = c.value * pointsPerInch / 48;
  if (vmi >= 0 && vmi <= length()) vmi_ = vmi;
}

void PclInterpreter::horizontalMotionIndex(const PclCommand& c) {
  const double hmi = c.value * pointsPerInch / 120;
  if (hmi >= 0 && hmi <= width()) hmi_ = hmi;
}

void PclInterpreter::paperSource(const PclCommand& c) {
  if (c.value != 0) return;
  pages_.ejectIfMarked();
  y_ = firstLine();
}

// A sheet of another size comes out of another tray: the printed one goes
// out first, and the page format starts again, as after a reset.
void PclInterpreter::pageSize(const PclCommand& c) {
  const std::optional<PaperSize> paper =
      c.value == std::floor(c.value) ? pclPaperSize(static_cast<int>(c.value)) : std::nullopt;
  if (!paper) {
    notices_.once("ignored a page size the renderer does not know (" + describe(c) + ")");
    return;
  }
  if (*paper == pages_.paper()) return;
  pages_.ejectIfMarked();
  pages_.setPaper(*paper);
  defaultPageFormat();
}

// Decipoints; a LaserJet takes up to an inch either way.
void PclInterpreter::leftOffset(const PclCommand& c) {
  pages_.setOffsets(clampTo(c.value * 0.1, -pointsPerInch, pointsPerInch), pages_.offsetY());
}
void PclInterpreter::topOffset(const PclCommand& c) {
  pages_.setOffsets(pages_.offsetX(), clampTo(c.value * 0.1, -pointsPerInch, pointsPerInch));
}

void PclInterpreter::leftMargin(const PclCommand& c) {
  const double margin = std::abs(c.value) * hmi_;
  if (margin >= rightMargin_) return;
  leftMargin_ = margin;
  if (x_ < leftMargin_) x_ = leftMargin_;
}

void PclInterpreter::rightMargin(const PclCommand& c) {
  const double margin = std::min((std::abs(c.value) + 1) * hmi_, width());
  if (margin > leftMargin_) rightMargin_ = margin;
}

// Rows count from the top margin; a row's baseline lies three quarters of a
// line below its top, as the first line's does.
void PclInterpreter::row(const PclCommand& c) { setY(moved(y_, c, vmi_, firstLine())); }
// Columns count from the left edge of the logical page, not the margin.
void PclInterpreter::column(const PclCommand& c) { setX(moved(x_, c, hmi_, 0)); }
void PclInterpreter::horizontalDecipoints(const PclCommand& c) { setX(moved(x_, c, 0.1, 0)); }
void PclInterpreter::verticalDecipoints(const PclCommand& c) { setY(moved(y_, c, 0.1, topMargin_)); }
void PclInterpreter::horizontalUnits(const PclCommand& c) { setX(moved(x_, c, pointsPerInch / unitsPerInch_, 0)); }
void PclInterpreter::verticalUnits(const PclCommand& c) {
  setY(moved(y_, c, pointsPerInch / unitsPerInch_, topMargin_));
}

void PclInterpreter::unitOfMeasure(const PclCommand& c) {
  if (c.value >= 96 && c.value <= 7200) unitsPerInch_ = c.value;
}

void PclInterpreter::lineTermination(const PclCommand& c) {
  if (c.value >= 0 && c.value <= 3) lineTermination_ = static_cast<int>(c.value);
}

void PclInterpreter::cursorStack(const PclCommand& c) {
  if (c.value == 0 && cursorStack_.size() < cursorStackDepth) {
    cursorStack_.emplace_back(x_, y_);
  } else if (c.value == 1 && !cursorStack_.empty()) {
    setX(cursorStack_.back().first);
    setY(cursorStack_.back().second);
    cursorStack_.pop_back();
  }
}

void PclInterpreter::pitchMode(const PclCommand& c) {
  if (c.value == 0) setPitch(10);
  if (c.value == 2) setPitch(16.67);
  if (c.value == 4) setPitch(12);
}

void PclInterpreter::pitch(const PclCommand& c) {
  if (c.value > 0) setPitch(c.value);
}

void PclInterpreter::pointSize(const PclCommand& c) {
  if (c.value > 0) pointSize_ = clampTo(c.value, 0.25, 999.75);
}

// The posture is the style value's lowest digit in base 4: 1 and 2 are italic.
void PclInterpreter::style(const PclCommand& c) {
  const long posture = static_cast<long>(std::abs(c.value)) % 4;
  italic_ = posture == 1 || posture == 2;
}

void PclInterpreter::spacing(const PclCommand& c) {
  if (c.value != 0) notices_.once("proportional spacing is drawn at a fixed pitch");
}

void PclInterpreter::printDirection(const PclCommand& c) {
  if (c.value != 0) notices_.once("a print direction is not turned; the text follows the page orientation");
}

void PclInterpreter::symbolSet(const PclCommand& c) {
  if (c.letter == 'X') {
    notices_.once("a downloaded font was selected; the text is drawn in the built-in face");
  } else if (c.letter != '@' && !(c.value == 10 && c.letter == 'U')) {
    notices_.once("symbol sets other than PC-8 (10U) are drawn as PC-8, code page 437");
  }
}

void PclInterpreter::fontHeader(const PclCommand&) {
  notices_.once("skipped a downloaded soft font; the text is drawn in the built-in face");
}

void PclInterpreter::rasterGraphics(const PclCommand&) { notices_.once("raster graphics are not drawn"); }
// Solid black (0) from the cursor right and down; the other patterns and
// shades are not drawn.
void PclInterpreter::rectangleFill(const PclCommand& c) {
  if (c.value != 0) {
    notices_.once("rectangle fills other than solid black are not drawn");
    return;
  }
  const double width = std::min(rectangleWidth_, this->width() - x_), height = std::min(rectangleHeight_, length() - y_);
  if (width > 0 && height > 0) pages_.fill({x_, y_, width, height});
}

}  // namespace catlabel::pdf
