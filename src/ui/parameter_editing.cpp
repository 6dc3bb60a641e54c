#include "ui/parameter_editing.h"

#include <cctype>
#include <cmath>

#include "core/builtin_tables.h"
#include "core/number_text.h"
#include "core/offered_formats.h"
#include "core/parameter_texts.h"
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
}

void stepSortKey(Program& program, int step) {
  SortKey& key = program.settings.sortKey;
  key = static_cast<SortKey>(
      wrap(static_cast<int>(key) + step, static_cast<int>(SortKey::name), static_cast<int>(SortKey::noSort)));
}

void flipDirection(Program& program) {
  SortDirection& direction = program.settings.sortDirection;
  direction = direction == SortDirection::ascending ? SortDirection::descending : SortDirection::ascending;
}

void stepDevice(Program& program, int step) {
  OutputDevice& device = program.settings.outputDevice;
  device = deviceFromNumber(wrap(deviceNumber(device) + step, 0, program.state.lastDeviceIndex));
  refreshDeviceValues(program);
}

// Skips hidden rows; when every row is hidden the current row stays.
void stepFormat(Program& program, int step) {
  CatalogSettings& settings = program.settings;
  settings.formatNumber = stepOfferedFormat(settings, program.formats.formatCount, settings.formatNumber, step);
}

void stepBorder(Program& program, int step) {
  int& style = program.settings.borderStyle;
  style = wrap(style + step, 1, builtin::borderStyleCount);
}

void stepValue(Program& program, int step) {
  switch (program.screen.currentParameter) {
    case Parameter::diskDrive: return stepDrive(program, step);
    case Parameter::fileSpec:
    case Parameter::linesPerList:
    case Parameter::listTitle: return enterParameterText(program);
    case Parameter::sortKey: return stepSortKey(program, step);
    case Parameter::sortDirection: return flipDirection(program);
    case Parameter::outputDevice: return stepDevice(program, step);
    case Parameter::format: return stepFormat(program, step);
    case Parameter::borderType: return stepBorder(program, step);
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
  program.screen.currentParameter = selectionAfterField(Parameter::fileSpec, end);
  program.screen.fileSpecRedisplay = true;
  return true;
}

bool enterLinesPerList(Program& program, std::string& typed) {
  const FormatSpec& format = currentFormat(program);
  program.console.printText("Enter " + program.state.parameterName(Parameter::linesPerList) + " (" +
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
  program.screen.currentParameter = selectionAfterField(Parameter::linesPerList, end);
  program.screen.linesRedisplay = true;
  return true;
}

void enterTitle(Program& program) {
  MainScreenState& screen = program.screen;
  program.console.printText("Enter A Title");
  const FieldEnd end = editField(program.console, screen.listTitle, parameterFieldOptions(true));
  screen.currentParameter = selectionAfterField(Parameter::listTitle, end);
  screen.titleRedisplay = true;
}

// One opening of the prompt; false when it has to open again.
bool promptOnce(Program& program, Parameter parameter, std::string& typedLines) {
  openEntryPrompt(program);
  switch (parameter) {
    case Parameter::fileSpec: return enterFileSpec(program);
    case Parameter::linesPerList: return enterLinesPerList(program, typedLines);
    case Parameter::listTitle: enterTitle(program); return true;
    default: return true;
  }
}

// Up from the title lands below the parameters that do not apply.
Parameter applyingAtOrAbove(OutputDevice device, Parameter parameter) {
  int number = parameterNumber(parameter);
  while (number > 1 && !parameterApplies(device, parameterFromNumber(number))) --number;
  return parameterFromNumber(number);
}

}  // namespace

Parameter selectionAfterField(Parameter parameter, FieldEnd end) {
  const int number = parameterNumber(parameter);
  if (end == FieldEnd::up) return parameter == Parameter::listTitle ? Parameter::linesPerList : parameterFromNumber(number - 1);
  if (end == FieldEnd::down) return parameter == Parameter::listTitle ? Parameter::diskDrive : parameterFromNumber(number + 1);
  return parameter;
}

void previousValue(Program& program) { stepValue(program, -1); }

void nextValue(Program& program) { stepValue(program, +1); }

void enterParameterText(Program& program) {
  MainScreenState& screen = program.screen;
  const Parameter paramAtEntry = screen.currentParameter;
  std::string typedLines = parameterValueText(program, Parameter::linesPerList);
  while (!promptOnce(program, paramAtEntry, typedLines)) {
  }
  closePrompt(program.console, promptRegion::parameterEntry);
  if (screen.currentParameter == paramAtEntry) return;
  screen.currentParameter = applyingAtOrAbove(program.settings.outputDevice, screen.currentParameter);
  highlightParameter(program);
}

std::optional<long> roundedNumber(std::string_view text) {
  const LeadingNumber number = leadingNumber(text, Exponent::notRead);
  if (!number.found) return 0;
  if (!(std::fabs(number.value) < 1e9)) return std::nullopt;
  return static_cast<long>(roundHalfEven(number.value));
}

}  // namespace catlabel
