#include "config/laser_command_editor.h"

#include <array>
#include <string>
#include <string_view>

#include "config/laser_command_help.h"
#include "config/laser_defaults.h"
#include "core/laser_command_file.h"
#include "core/offered_formats.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "core/text_blanks.h"
#include "screen/edit_field.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect panel{3, 18, 23, 60};
constexpr int labelColumn = 20, commandColumn = 39, fieldRightEdge = 58, firstCommandRow = 6;
constexpr std::size_t commandShown = 20;
constexpr int sizeRow = 4, sizeFirstColumn = 30, sizeLastColumn = 49;
// What the help page covers, put back when it goes.
constexpr ScreenRect helpArea{2, 14, 25, 79};

constexpr std::array<std::string_view, laserCommandCount> commandNames = {
    "Symbol", "Spacing", "Pitch & Point Size", "Orientation", "Top Margin", "Lines per inch", "Left Margin, Row",
    "Reset"};
constexpr std::array<std::string_view, 8> keyMenu = {" F1 - Help",
                                                     " F2 - Copy to Pass Buffer",
                                                     " F3 - Insert from Pass Buffer",
                                                     " F6 - Insert Default Commands Here",
                                                     " F7 - Clear Active Command Line",
                                                     " F8 - Clear All Commands for this size",
                                                     " F9 - Save All Commands for all sizes",
                                                     "F10 - EXIT"};

std::string fitted(std::string_view text, std::size_t width) {
  std::string shown(text.substr(0, width));
  shown.resize(width, ' ');
  return shown;
}

bool isPreviousSizeKey(int code) {
  return code == scanCode::ctrlLeft || code == scanCode::altLeft || code == scanCode::f11;
}
bool isNextSizeKey(int code) {
  return code == scanCode::ctrlRight || code == scanCode::altRight || code == scanCode::f12;
}

class LaserCommandEditor {
 public:
  explicit LaserCommandEditor(Program& program) : program_(program), console_(program.console) {
    int& number = program_.settings.formatNumber;
    if (number < 1 || number > program_.formats.formatCount) number = 1;
  }

  void run() {
    drawScreen();
    std::string text(withoutBlanksAround(command(active_)));
    FieldOptions options;
    options.rightEdge = fieldRightEdge;
    // The commands are stored as quoted items, which cannot hold a quote.
    options.refuseDoubleQuote = true;
    options.laserCommandKey = [this](int code, std::string& laserBefore) { return handleKey(code, laserBefore); };
    for (;;) {
      placeField();
      if (editField(console_, text, options) == FieldEnd::laserDone) return;
      // The line is full: it keeps what fits and editing goes on.
      text.resize(fieldMaxLength - 1);
      command(active_) = text;
      console_.playSound(soundEffect::refusedKey);
    }
  }

 private:
  std::array<std::string, laserCommandCount>& commands() {
    return program_.settings.laserCommands[static_cast<std::size_t>(program_.settings.formatNumber)];
  }
  std::string& command(int number) { return commands()[static_cast<std::size_t>(number - 1)]; }

  void placeField() {
    console_.setColour(black, white);
    console_.locate(active_ + firstCommandRow - 1, commandColumn, true);
  }

  int handleKey(int code, std::string& laserBefore) {
    if (code != scanCode::f1) command(active_) = laserBefore;
    if (code == scanCode::f10) return laserEditorDone;
    switch (code) {
      case scanCode::f1: showHelp(); break;
      case scanCode::f2: program_.state.passBuffer = commands(); break;
      case scanCode::f3:
        commands() = program_.state.passBuffer;
        drawSizeAndList(laserBefore);
        break;
      case scanCode::f6:
        commands() = defaultLaserCommands(formatRow(program_.formats, program_.settings.formatNumber));
        drawSizeAndList(laserBefore);
        break;
      case scanCode::f7:
        command(active_).clear();
        drawActiveLine(laserBefore);
        break;
      case scanCode::f8:
        commands().fill({});
        drawList();
        drawActiveLine(laserBefore);
        break;
      case scanCode::f9: save(); break;
      case scanCode::up: moveTo(active_ == 1 ? laserCommandCount : active_ - 1, laserBefore); break;
      case scanCode::down: moveTo(active_ == laserCommandCount ? 1 : active_ + 1, laserBefore); break;
      default:
        if (isPreviousSizeKey(code)) stepSize(-1, laserBefore);
        if (isNextSizeKey(code)) stepSize(+1, laserBefore);
        break;
    }
    placeField();
    return 0;
  }

  void moveTo(int number, std::string& laserBefore) {
    active_ = number;
    drawList();
    drawActiveLine(laserBefore);
  }

  void stepSize(int step, std::string& laserBefore) {
    CatalogSettings& settings = program_.settings;
    settings.formatNumber = stepOfferedFormat(settings, program_.formats.formatCount, settings.formatNumber, step);
    drawSizeAndList(laserBefore);
  }

  // The save keeps its own counsel: a file that cannot be written leaves the
  // old one in place, and the editor goes on.
  void save() {
    try {
      saveLaserCommands(program_);
    } catch (const IoError&) {
      console_.playSound(soundEffect::driveProblem);
    }
  }

  void showHelp() {
    const SavedRect covered = console_.saveRect(helpArea.top, helpArea.left, helpArea.bottom, helpArea.right);
    const CursorState cursor = console_.cursor();
    showLaserCommandHelp(console_);
    console_.restoreRect(covered);
    console_.locate(cursor.row, cursor.column, cursor.visible, cursor.firstLine, cursor.lastLine);
  }

  void drawScreen() {
    console_.setColour(grey, blue);
    console_.clearScreen();
    raisedBox(console_, panel);
    for (int row : {5, 14}) panelRule(console_, row, labelColumn, 39);
    writeAt(console_, 3, 30, "LASER COMMAND SETUP", onRed(yellow));
    for (std::size_t index = 0; index < commandNames.size(); ++index)
      writeAt(console_, firstCommandRow + static_cast<int>(index), labelColumn, commandNames[index], onRed(white));
    for (std::size_t index = 0; index < keyMenu.size(); ++index)
      writeAt(console_, 15 + static_cast<int>(index), labelColumn, keyMenu[index], onRed(white));
    std::string unused;
    drawSizeAndList(unused);
  }

  void drawSizeAndList(std::string& laserBefore) {
    const std::string& name = formatRow(program_.formats, program_.settings.formatNumber).name;
    writeAt(console_, sizeRow, sizeFirstColumn, std::string(sizeLastColumn - sizeFirstColumn + 1, ' '), onRed(yellow));
    writeAt(console_, sizeRow, (Console::columns - static_cast<int>(name.size())) / 2, name, onRed(yellow));
    active_ = 1;
    drawList();
    drawActiveLine(laserBefore);
  }

  void drawList() {
    console_.locate({}, {}, false);
    for (int number = 1; number <= laserCommandCount; ++number)
      writeAt(console_, number + firstCommandRow - 1, commandColumn, fitted(command(number), commandShown),
              onRed(white));
  }

  void drawActiveLine(std::string& laserBefore) {
    writeAt(console_, active_ + firstCommandRow - 1, commandColumn, fitted(command(active_), commandShown),
            Console::makeAttribute(black, white));
    laserBefore = command(active_);
  }

  Program& program_;
  Console& console_;
  int active_ = 1;
};

}  // namespace

void runLaserCommandEditor(Program& program) {
  runAtStep(program, Step::configurationScreens, [&] { LaserCommandEditor(program).run(); });
}

}  // namespace catlabel
