#include "ui/main_screen.h"

#include <string>

#include "core/builtin_tables.h"
#include "core/program.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr ScreenRect mainPanel{3, 5, 14, 75};
constexpr char rightArrow = 26;
constexpr char upArrow = 24;
constexpr int valueColumn = 28;
// Values stop short of the command menu in column 45.
constexpr std::size_t valueWidth = 17;
constexpr std::size_t titleWidth = 64;
constexpr std::size_t nameWidth = 16;

const std::string formatHeading = "Sized for   Columns      Info Printed";
const std::array<std::string_view, 4> infoKindTexts = {"Name Size Date Time", "       Name        ",
                                                       "     Name Date     ", "     Name Size     "};

std::string shownValue(const std::string& value) { return value.substr(0, valueWidth); }

std::string parameterLine(const Program& program, int parameter) {
  std::string name = program.state.parameterNames[parameter].substr(0, nameWidth);
  name.resize(nameWidth, ' ');
  return " " + std::to_string(parameter) + " - " + name;
}

// Blanks over the old value, then the value; its shown length is kept.
void rewriteValue(Program& program, int parameter) {
  Console& console = program.console;
  MainScreenState& screen = program.screen;
  console.locate(4 + parameter, valueColumn);
  console.printText(std::string(screen.valueLengths[parameter], ' '));
  const std::string value = shownValue(screen.parameterValues[parameter]);
  console.locate(4 + parameter, valueColumn);
  console.printText(value);
  screen.valueLengths[parameter] = static_cast<int>(value.size());
}

std::string yesNo(const Program& program, int option) { return program.state.yesNoText[option == 0 ? 0 : 1]; }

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
  for (int i = 1; i <= state.parameterCount; ++i) {
    console.locate(4 + i, 6);
    console.printNumber(i);
    console.printText("- " + state.parameterNames[i]);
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

void drawValues(Program& program) {
  Console& console = program.console;
  MainScreenState& screen = program.screen;
  console.setColour(yellow, red);
  for (int i = 1; i <= 8; ++i) {
    const std::string value = shownValue(screen.parameterValues[i]);
    console.locate(4 + i, valueColumn);
    console.printText(value);
    screen.valueLengths[i] = static_cast<int>(value.size());
  }
}

void showVersionLine(Program& program) {
  Console& console = program.console;
  console.setColour(white, blue);
  console.locate(25, 1);
  console.printText(std::string(programNotice) + " Version " + program.state.versionText);
}

std::string sizeText(int sizeCode) {
  if (sizeCode < 10) return "3\xAB\" Disk";
  if (sizeCode < 20) return "5\xAC\" Disk";
  if (sizeCode > 20) return " 8\xAB x 11";
  return std::string(8, ' ');
}

std::string_view kindText(int kind) {
  switch (kind) {
    case 1: return "List";
    case 2: return "Label";
    case 7: return "Label - AVERY";
    case 8: return "Page";
    default: return "";
  }
}

}  // namespace

const FormatSpec& currentFormat(const Program& program) {
  return formatRow(program.formats, program.settings.formatNumber);
}

std::string linesPerListText(const Program& program) {
  const int number = program.settings.formatNumber;
  if (number < 1 || number >= maxFormatRows) return "";
  return std::to_string(program.settings.linesPerList[number]);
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
  screen.currentParameter = 1;
  screen.previousParameter = 1;
  highlightParameter(program);
  screen.currentParameter = 9;
  screen.previousParameter = 99;
  if (screen.firstDisplayState == 0) {
    screen.firstDisplayState = 1;
    showVersionLine(program);
  }
  if (program.settings.hideFormatInfo == 0) showFormatHeading(program);
  screen.bottomSaved = 0;
  // What the tail of a turn does right after a drawing: show the title
  // without opening its entry.
  showTitleValue(program);
}

void highlightParameter(Program& program) {
  Console& console = program.console;
  MainScreenState& screen = program.screen;
  console.setColour(white, red);
  if (screen.previousParameter >= 1 && screen.previousParameter <= program.state.parameterCount) {
    console.locate(4 + screen.previousParameter, 5);
    console.printText(" " + parameterLine(program, screen.previousParameter), true);
  }
  console.locate(4 + screen.currentParameter, 5);
  console.printText(std::string(1, program.settings.arrowMarker == 1 ? rightArrow : ' '));
  console.setColour(red, grey);
  console.printText(parameterLine(program, screen.currentParameter), true);
  screen.previousParameter = screen.currentParameter;
}

void showValue(Program& program, int parameter) {
  program.console.setColour(yellow, red);
  rewriteValue(program, parameter);
  if (parameter != 6) return;
  rewriteValue(program, 7);
  rewriteValue(program, 8);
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
  program.screen.valueLengths[9] = static_cast<int>(title.size());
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
  if (program.settings.hideFormatInfo == 1) return;
  Console& console = program.console;
  const FormatSpec& format = currentFormat(program);
  console.setColour(white, blue);
  console.locate(24, 6);
  console.printText(sizeText(format.sizeCode));
  console.locate(24, 20);
  console.printNumber(format.sizeCode % 10);
  console.locate(24, 28);
  if (format.infoKind >= 0 && format.infoKind < static_cast<int>(infoKindTexts.size()))
    console.printText(infoKindTexts[format.infoKind]);
  console.locate(24, 49);
  console.printText(format.compressed == 1 ? "Compressed" : std::string(10, ' '));
  writeAt(console, 24, 62, std::string(14, ' '), Console::keepAttribute);
  console.locate(24, 62);
  console.printText(kindText(format.kind));
}

void showInsertState(Program& program) {
  Console& console = program.console;
  const int row = console.cursorRow();
  console.locate(25, 70);
  console.setColour(white, blue);
  console.printText(console.insertState() ? " Insert " : std::string(8, ' '));
  console.locate(row);
}

void borderTypeText(Program& program) {
  const CatalogSettings& settings = program.settings;
  const DeviceSpec& device = deviceSpec(settings.outputDevice);
  std::string& text = program.screen.parameterValues[7];
  if (!device.usesBorder) return;
  if (device.usesFormat && currentFormat(program).boxed == 0) {
    text = std::string("Not with ") + upArrow + " Fmt";
    return;
  }
  if (settings.borderStyle >= 1 && settings.borderStyle <= builtin::borderStyleCount)
    text = builtin::borderTypeNames[settings.borderStyle];
}

void refreshDeviceValues(Program& program) {
  const DeviceSpec& device = deviceSpec(program.settings.outputDevice);
  MainScreenState& screen = program.screen;
  screen.parameterValues[6] = device.usesFormat ? currentFormat(program).name : std::string();
  screen.parameterValues[8] = device.usesFormat ? linesPerListText(program) : std::string();
  if (device.usesBorder)
    borderTypeText(program);
  else
    screen.parameterValues[7].clear();
  if (screen.firstDisplayState == 0) return;
  program.console.setColour(yellow, red);
  for (int p = 5; p <= 8; ++p) rewriteValue(program, p);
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

void prepareParameterValues(Program& program) {
  const CatalogSettings& settings = program.settings;
  auto& values = program.screen.parameterValues;
  values[1] = settings.driveSpec;
  values[2] = settings.fileSpec;
  values[3] = builtin::sortKeyNames[settings.sortKey];
  values[4] = builtin::directionNames[settings.sortDirection];
  values[5] = deviceSpec(settings.outputDevice).name;
  program.screen.currentParameter = 1;
  // Values 6 to 8 depend on the output device; nothing is drawn yet.
  refreshDeviceValues(program);
  values[9].clear();
}

}  // namespace catlabel
