#include "config/format_menu.h"

#include <algorithm>
#include <string>

#include "core/offered_formats.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "screen/key_wait.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect panel{3, 10, 20, 72};
constexpr int firstItemRow = 4, firstArrowColumn = 10, columnWidth = 20;
constexpr std::size_t nameWidth = 16;
constexpr char offeredMark = 4, arrowGlyph = 26;

class FormatMenu {
 public:
  explicit FormatMenu(Program& program)
      : program_(program),
        console_(program.console),
        count_(program.formats.formatCount),
        perColumn_(formatsPerColumn(count_)),
        cursorRow_(std::clamp(program.settings.formatNumber, 1, std::max(count_, 1))),
        previousRow_(cursorRow_) {}

  void run() {
    draw();
    for (;;) {
      drawItem(previousRow_, false);
      drawItem(cursorRow_, true);
      const Key key = upperCaseKey(nextKey(console_));
      if (key == keys::escape || key == keys::enter || key == keys::f10) break;
      previousRow_ = cursorRow_;
      handle(key);
    }
    program_.settings.formatNumber = formatAfterClosing(program_.settings, cursorRow_, count_);
  }

 private:
  void handle(const Key& key) {
    CatalogSettings& settings = program_.settings;
    if (key == "M") {
      settings.arrowMarker = !settings.arrowMarker;
    } else if (key == " ") {
      if (toggleFormatOffered(settings, cursorRow_, count_))
        cursorRow_ = cursorRow_ >= count_ ? 1 : cursorRow_ + 1;
      else
        console_.playSound(soundEffect::driveProblem);
    } else {
      cursorRow_ = formatMenuMove(key, cursorRow_, count_);
    }
  }

  int rowOnScreen(int row) const { return firstItemRow + (row - 1) % perColumn_ + 1; }
  int arrowColumn(int row) const { return firstArrowColumn + columnWidth * ((row - 1) / perColumn_); }
  std::string mark(int row) const {
    return std::string(1, formatOffered(program_.settings, row) ? offeredMark : ' ');
  }
  const std::string& name(int row) const { return program_.formats.rows[static_cast<std::size_t>(row)].name; }

  void draw() {
    console_.setColour(grey, blue);
    console_.clearScreen();
    raisedBox(console_, panel);
    writeAt(console_, 3, 30, "Configure Format Menu", onRed(yellow));
    for (int row : {firstItemRow, 3 + perColumn_ + 2}) panelRule(console_, row, 12, 59);
    for (int row = 1; row <= count_; ++row)
      writeAt(console_, rowOnScreen(row), arrowColumn(row) + 2, mark(row) + " " + name(row), onRed(white));
    writeAt(console_, 19, 22, "Select or Deselect with the Space Bar", onRed(yellow));
    writeAt(console_, 20, 32, "F10 or ESC to Quit", onRed(yellow));
  }

  void drawItem(int row, bool highlighted) {
    const bool arrow = highlighted && program_.settings.arrowMarker;
    writeAt(console_, rowOnScreen(row), arrowColumn(row), std::string(1, arrow ? arrowGlyph : ' '), onRed(white));
    std::string item = " " + mark(row) + " " + name(row).substr(0, nameWidth);
    item.resize(nameWidth + 3, ' ');
    writeAt(console_, rowOnScreen(row), arrowColumn(row) + 1, item,
            highlighted ? Console::makeAttribute(red, grey) : onRed(white));
  }

  Program& program_;
  Console& console_;
  const int count_;
  const int perColumn_;
  int cursorRow_;
  int previousRow_;
};

}  // namespace

void runFormatMenu(Program& program) {
  runAtStep(program, Step::configurationScreens, [&] { FormatMenu(program).run(); });
}

int formatsPerColumn(int formatCount) { return std::max(1, (formatCount + 2) / 3); }

int formatMenuMove(const Key& key, int row, int formatCount) {
  const int perColumn = formatsPerColumn(formatCount);
  if (key == keys::up) return row <= 1 ? formatCount : row - 1;
  if (key == keys::down) return row >= formatCount ? 1 : row + 1;
  if (key == keys::home) return 1;
  if (key == keys::end) return formatCount;
  if (key == keys::left) return row > perColumn ? row - perColumn : std::min(row + 2 * perColumn, formatCount);
  if (key == keys::right) return row > 2 * perColumn ? row - 2 * perColumn : std::min(row + perColumn, formatCount);
  return row;
}

bool toggleFormatOffered(CatalogSettings& settings, int row, int formatCount) {
  bool& hidden = settings.formatHidden[static_cast<std::size_t>(row)];
  if (!formatOffered(settings, row)) {
    hidden = false;
    return true;
  }
  if (hiddenFormatCount(settings, formatCount) >= formatCount - 1) return false;
  hidden = true;
  return true;
}

int formatAfterClosing(const CatalogSettings& settings, int row, int formatCount) {
  for (int candidate = row; candidate <= formatCount; ++candidate)
    if (formatOffered(settings, candidate)) return candidate;
  for (int candidate = row; candidate >= 1; --candidate)
    if (formatOffered(settings, candidate)) return candidate;
  return row;
}

}  // namespace catlabel
