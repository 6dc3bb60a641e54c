#include "ui/parameter_editing.h"

#include <cctype>
#include <cmath>

#include "core/builtin_tables.h"
#include "core/number_text.h"
#include "core/offered_formats.h"
#include "core/program.h"
#include "screen/edit_field.h"
#include "screen/message_box.h"
#include "screen/prompt_regions.h"
#include "ui/main_screen.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr int minLines = 1, maxLines = 999;

const std::string_view directoryRefused = "Do not specify a directory.  This program searches ALL directories.";
const std::string_view driveRefused = "Do not specify a drive here. Use the first item in the parameter list.";

int wrap(int value, int low, int high) {
  if (value < low) return high;
  if (value > high) return low;
  return value;
}

void stepDrive(Program& program, int step) {
  std::string& drive = program.settings.driveSpec;
  const int lastDrive = program.state.lastDriveCode;
  int code = drive.empty() ? 'A' - 1 : static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(drive[0])));
  code += step;
  if (code < 'A') code = lastDrive;
  if (code > lastDrive) code = 'A';
  drive = std::string(1, static_cast<char>(code)) + ":";
  program.screen.parameterValues[1] = drive;
}

void stepSortKey(Program& program, int step) {
  int& key = program.settings.sortKey;
  key = wrap(key + step, 1, 5);
  program.screen.parameterValues[3] = builtin::sortKeyNames[key];
}

void flipDirection(Program& program) {
  int& direction = program.settings.sortDirection;
  direction = direction == 0 ? 1 : 0;
  program.screen.parameterValues[4] = builtin::directionNames[direction];
}

void stepDevice(Program& program, int step) {
  OutputDevice& device = program.settings.outputDevice;
  device = deviceFromNumber(wrap(deviceNumber(device) + step, 0, program.state.lastDeviceIndex));
  program.screen.parameterValues[5] = deviceSpec(device).name;
  refreshDeviceValues(program);
}

// Skips hidden rows; when every row is hidden the current row stays.
void stepFormat(Program& program, int step) {
  CatalogSettings& settings = program.settings;
  settings.formatNumber = stepOfferedFormat(settings, program.formats.formatCount, settings.formatNumber, step);
  borderTypeText(program);
  program.screen.parameterValues[6] = currentFormat(program).name;
  program.screen.parameterValues[8] = linesPerListText(program);
}

void stepBorder(Program& program, int step) {
  int& style = program.settings.borderStyle;
  style = wrap(style + step, 1, builtin::borderStyleCount);
  borderTypeText(program);
}

void stepValue(Program& program, int step) {
  switch (program.screen.currentParameter) {
    case 1: return stepDrive(program, step);
    case 2:
    case 8:
    case 9: return enterParameterText(program);
    case 3: return stepSortKey(program, step);
    case 4: return flipDirection(program);
    case 5: return stepDevice(program, step);
    case 6: return stepFormat(program, step);
    case 7: return stepBorder(program, step);
    default: return;
  }
}

// The entry box, with the Insert state shown beside it.
void openEntryPrompt(Program& program) {
  Console& console = program.console;
  const PromptRegion& region = promptRegion::parameterEntry;
  drawBox(console, region.box);
  showInsertState(program);
  console.setColour(white, red);
  console.locate(region.textRow, region.textColumn);
}

void showSpecRefusal(Program& program, FileSpecCheck::Refusal refusal) {
  Console& console = program.console;
  const PromptRegion& region = promptRegion::specRefusal;
  openPrompt(console, region);
  console.playSound(soundEffect::refusedFileSpec);
  console.printText(refusal == FileSpecCheck::Refusal::directory ? directoryRefused : driveRefused);
  console.locate(region.textRow + 1, region.textColumn);
  console.printText(std::string(continuePromptText) + " ");
  console.waitKey();
  closePrompt(console, region);
  console.restoreRect(program.screen.bottomRowsBuffer);
}

// The field of a text parameter starts with its text; its Up and Down keys
// end the entry and move the selection.
FieldOptions parameterFieldOptions(bool quotedText) {
  FieldOptions options;
  options.startWithText = true;
  options.refuseDoubleQuote = quotedText;
  return options;
}

// Returns false when the text was refused and the entry must open again.
bool enterFileSpec(Program& program) {
  std::string& fileSpec = program.settings.fileSpec;
  program.console.printText("Enter Filespec  [*.*]");
  const FieldEnd end = editField(program.console, fileSpec, parameterFieldOptions(true));
  const FileSpecCheck check = normaliseFileSpec(fileSpec, program.state.dirSpec);
  fileSpec = check.fileSpec;
  if (check.refusal != FileSpecCheck::Refusal::none) {
    showSpecRefusal(program, check.refusal);
    return false;
  }
  program.screen.currentParameter = selectionAfterField(2, end);
  program.screen.parameterValues[2] = fileSpec;
  program.screen.fileSpecRedisplay = 1;
  return true;
}

bool enterLinesPerList(Program& program, std::string& typed) {
  const FormatSpec& format = currentFormat(program);
  program.console.printText("Enter " + program.state.parameterNames[8] + " (" +
                            std::to_string(format.defaultLines) + ") ");
  const FieldEnd end = editField(program.console, typed, parameterFieldOptions(false));
  std::optional<long> lines = roundedNumber(typed);
  if (lines && *lines == 0) lines = format.defaultLines;
  if (!lines || *lines < minLines || *lines > maxLines) {
    program.console.playSound(soundEffect::refusedKey);
    return false;
  }
  const int number = program.settings.formatNumber;
  if (number >= 1 && number < maxFormatRows) program.settings.linesPerList[number] = static_cast<int>(*lines);
  program.screen.currentParameter = selectionAfterField(8, end);
  program.screen.parameterValues[8] = std::to_string(*lines);
  program.screen.linesRedisplay = 1;
  return true;
}

void enterTitle(Program& program) {
  MainScreenState& screen = program.screen;
  program.console.printText("Enter A Title");
  const FieldEnd end = editField(program.console, screen.listTitle, parameterFieldOptions(true));
  screen.currentParameter = selectionAfterField(9, end);
  screen.parameterValues[9] = screen.listTitle;
  screen.titleRedisplay = 1;
}

// One opening of the prompt; false when it has to open again.
bool promptOnce(Program& program, int parameter, std::string& typedLines) {
  openEntryPrompt(program);
  switch (parameter) {
    case 2: return enterFileSpec(program);
    case 8: return enterLinesPerList(program, typedLines);
    case 9: enterTitle(program); return true;
    default: return true;
  }
}

}  // namespace

int selectionAfterField(int parameter, FieldEnd end) {
  if (end == FieldEnd::up) return parameter == 9 ? 8 : parameter - 1;
  if (end == FieldEnd::down) return parameter == 9 ? 1 : parameter + 1;
  return parameter;
}

void previousValue(Program& program) { stepValue(program, -1); }

void nextValue(Program& program) { stepValue(program, +1); }

void enterParameterText(Program& program) {
  MainScreenState& screen = program.screen;
  const int paramAtEntry = screen.currentParameter;
  std::string typedLines = screen.parameterValues[8];
  while (!promptOnce(program, paramAtEntry, typedLines)) {
  }
  closePrompt(program.console, promptRegion::parameterEntry);
  if (screen.currentParameter == paramAtEntry) return;
  // Up from the title lands below the parameters that do not apply.
  const OutputDevice device = program.settings.outputDevice;
  while (!parameterApplies(device, screen.currentParameter)) --screen.currentParameter;
  highlightParameter(program);
}

std::optional<long> roundedNumber(std::string_view text) {
  const LeadingNumber number = leadingNumber(text, Exponent::notRead);
  if (!number.found) return 0;
  if (!(std::fabs(number.value) < 1e9)) return std::nullopt;
  return static_cast<long>(roundHalfEven(number.value));
}

}  // namespace catlabel
