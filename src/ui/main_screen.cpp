#include "ui/main_screen.h"

#include <string>

#include "core/builtin_tables.h"
#include "core/parameter_texts.h"
#include "core/program.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr ScreenRect mainPanel{3, 5, 14, 75};
constexpr char rightArrow = 26;
constexpr int valueColumn = 28;
// Values stop short of the command menu in column 45.
constexpr std::size_t valueWidth = 17;
constexpr std::size_t titleWidth = 64;
constexpr std::size_t nameWidth = 16;

const std::string formatHeading = "Sized for   Columns      Info Printed";
const std::array<std::string_view, 4> infoKindTexts = {"Name Size Date Time", "       Name        ",
                                                       "     Name Date     ", "     Name Size     "};

std::string shownValue(const std::string& value) { return value.substr(0, valueWidth); }

// The panel line of a parameter.
int rowOf(Parameter parameter) { return 4 + parameterNumber(parameter); }

std::string parameterLine(const Program& program, Parameter parameter) {
  std::string name = program.state.parameterName(parameter).substr(0, nameWidth);
  name.resize(nameWidth, ' ');
  return " " + std::to_string(parameterNumber(parameter)) + " - " + name;
}

// Blanks over the old value, then the value; its shown length is kept.
void rewriteValue(Program& program, Parameter parameter) {
  Console& console = program.console;
  int& shownLength = program.screen.valueLength(parameter);
  console.locate(rowOf(parameter), valueColumn);
  console.printText(std::string(static_cast<std::size_t>(shownLength), ' '));
  const std::string value = shownValue(parameterValueText(program, parameter));
  console.locate(rowOf(parameter), valueColumn);
  console.printText(value);
  shownLength = static_cast<int>(value.size());
}

std::string yesNo(const Program& program, bool yes) { return program.state.yesNoText[yes ? 0 : 1]; }

void drawPanel(Program& program) {
  Console& console = program.console;
  raisedBox(console, mainPanel);
  showInsertState(program);
  console.setColour(yellow, red);
  console.locate(3, 33, false);
  console.printText("C A T L A B E L", true);
  panelRule(console, 4, 7, 67);
}

void drawMenus(Program& program) {
  Console& console = program.console;
  const ProgramState& state = program.state;
  console.setColour(white, red);
  for (int number = 1; number <= parameterCount; ++number) {
    console.locate(4 + number, 6);
    console.printNumber(number);
    console.printText("- " + state.parameterName(parameterFromNumber(number)));
  }
  for (int i = 1; i <= 9; ++i) {
    console.locate(4 + i, 45);
    console.printText(state.commandMenu[i]);
  }
  console.setColour(yellow, red);
  for (const KeyMark& mark : state.keyMarks) {
    console.locate(4 + mark.rowOffset, 45 + mark.columnOffset);
    console.printText(mark.letter);
  }
  showArchiveOption(program);
  showSpacingOption(program);
  showPrinterPort(program);
}

// Every value but the title, which has a line of its own.
void drawValues(Program& program) {
  Console& console = program.console;
  console.setColour(yellow, red);
  for (int number = 1; number < parameterNumber(Parameter::listTitle); ++number) {
    const Parameter parameter = parameterFromNumber(number);
    const std::string value = shownValue(parameterValueText(program, parameter));
    console.locate(rowOf(parameter), valueColumn);
    console.printText(value);
    program.screen.valueLength(parameter) = static_cast<int>(value.size());
  }
}

void showVersionLine(Program& program) {
  Console& console = program.console;
  console.setColour(white, blue);
  console.locate(25, 1);
  console.printText(std::string(programNotice) + " Version " + program.state.versionText);
}

std::string sizeText(SizedFor sizedFor) {
  switch (sizedFor) {
    case SizedFor::disk3Half: return "3\xAB\" Disk";
    case SizedFor::disk5Quarter: return "5\xAC\" Disk";
    case SizedFor::page: return " 8\xAB x 11";
  }
  return std::string(8, ' ');
}

}  // namespace

const FormatSpec& currentFormat(const Program& program) {
  return formatRow(program.formats, program.settings.formatNumber);
}

void drawMainScreen(Program& program) {
  Console& console = program.console;
  MainScreenState& screen = program.screen;
  program.errors.printerTimeout = 10;
  console.setColour(grey, blue, black);
  console.clearScreen();
  drawPanel(program);
  drawMenus(program);
  drawValues(program);
  console.setColour(white, red);
  screen.currentParameter = Parameter::diskDrive;
  screen.previousParameter = Parameter::diskDrive;
  highlightParameter(program);
  screen.currentParameter = Parameter::listTitle;
  screen.previousParameter.reset();
  if (screen.firstDisplayState == FirstDisplay::notDrawn) {
    screen.firstDisplayState = FirstDisplay::versionShown;
    showVersionLine(program);
  }
  if (!program.settings.hideFormatInfo) showFormatHeading(program);
  screen.bottomSaved = false;
  // What the tail of a turn does right after a drawing: show the title
  // without opening its entry.
  showTitleValue(program);
}

void highlightParameter(Program& program) {
  Console& console = program.console;
  MainScreenState& screen = program.screen;
  console.setColour(white, red);
  if (screen.previousParameter) {
    console.locate(rowOf(*screen.previousParameter), 5);
    console.printText(" " + parameterLine(program, *screen.previousParameter), true);
  }
  console.locate(rowOf(screen.currentParameter), 5);
  console.printText(std::string(1, program.settings.arrowMarker ? rightArrow : ' '));
  console.setColour(red, grey);
  console.printText(parameterLine(program, screen.currentParameter), true);
  screen.previousParameter = screen.currentParameter;
}

void showValue(Program& program, Parameter parameter) {
  program.console.setColour(yellow, red);
  rewriteValue(program, parameter);
  if (parameter != Parameter::format) return;
  rewriteValue(program, Parameter::borderType);
  rewriteValue(program, Parameter::linesPerList);
  showFormatInfo(program);
}

void showTitleValue(Program& program) {
  Console& console = program.console;
  const std::string& title = program.screen.listTitle;
  std::string shown = title.substr(0, titleWidth);
  shown.resize(titleWidth, ' ');
  console.setColour(yellow, red);
  console.locate(14, 11);
  console.printText(shown);
  program.screen.valueLength(Parameter::listTitle) = static_cast<int>(title.size());
}

void showFormatHeading(Program& program) {
  Console& console = program.console;
  console.locate(23, 6);
  console.setColour(white, blue);
  std::string heading = formatHeading;
  heading.resize(62 - 6, ' ');
  console.printText(heading + "Type");
  showFormatInfo(program);
}

void showFormatInfo(Program& program) {
  if (program.settings.hideFormatInfo) return;
  Console& console = program.console;
  const FormatSpec& format = currentFormat(program);
  console.setColour(white, blue);
  console.locate(24, 6);
  console.printText(sizeText(format.sizedFor));
  console.locate(24, 20);
  console.printNumber(format.columnsAcross);
  console.locate(24, 28);
  const auto info = static_cast<std::size_t>(format.infoKind);
  if (info < infoKindTexts.size()) console.printText(infoKindTexts[info]);
  console.locate(24, 49);
  console.printText(format.compressed ? "Compressed" : std::string(10, ' '));
  writeAt(console, 24, 62, std::string(14, ' '), Console::keepAttribute);
  console.locate(24, 62);
  console.printText(formatKindText(format.kind));
}

void showInsertState(Program& program) {
  Console& console = program.console;
  const int row = console.cursorRow();
  console.locate(25, 70);
  console.setColour(white, blue);
  console.printText(console.insertState() ? " Insert " : std::string(8, ' '));
  console.locate(row);
}

void refreshDeviceValues(Program& program) {
  if (program.screen.firstDisplayState == FirstDisplay::notDrawn) return;
  program.console.setColour(yellow, red);
  for (Parameter parameter :
       {Parameter::outputDevice, Parameter::format, Parameter::borderType, Parameter::linesPerList})
    rewriteValue(program, parameter);
}

void showSpacingOption(Program& program) {
  program.console.setColour(yellow, red);
  program.console.locate(5, 71);
  program.console.printText(yesNo(program, program.settings.directorySpacing));
}

void showArchiveOption(Program& program) {
  program.console.setColour(yellow, red);
  program.console.locate(6, 71);
  program.console.printText(yesNo(program, program.settings.listArchives));
}

void showPrinterPort(Program& program) {
  program.console.setColour(white, red);
  program.console.locate(8, 52);
  program.console.printText(std::to_string(program.settings.printerPort + 1));
}

}  // namespace catlabel
