#include "errors/error_boxes.h"

#include <initializer_list>
#include <string>

#include "core/number_format.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "errors/colour_keeper.h"
#include "platform/io/control_bytes.h"
#include "platform/io/io_error.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;
constexpr ScreenRect printerErrorPanel{17, 18, 22, 60};
// With a cause to name, the panel grows by the one line that names it.
constexpr ScreenRect printerErrorPanelWithCause{17, 18, 23, 60};
constexpr int causeWidth = 39;  // columns 21 to 59, inside the frame

constexpr std::string_view printerErrorTitle = "PRINTER ERROR";
constexpr std::string_view deviceUnavailableOn = "Device Unavailable on ";
constexpr std::string_view problemWithPrinter = "There is a problem with printer ";
constexpr std::string_view turnPrinterOn = "Turn your printer on and press any key";
constexpr std::string_view resumeOrQuit = "to resume, or Q, X, or ESC to Quit? ";
constexpr std::string_view diskInDrive = "Disk in Drive ";
constexpr std::string_view isWriteProtected = " is Write Protected";
constexpr std::string_view isFull = " is Full";
constexpr std::string_view makeRoom = "Free some space, then press any key";
constexpr std::string_view resumeOrStop = "to resume, or Q, X, or ESC to Stop? ";
constexpr std::string_view errorWord = "ERROR ";
constexpr std::string_view inLine = "IN LINE ";

// The cause as one line of the box: plain characters, cut to its width.
std::string causeLine(std::string_view cause) {
  std::string line(cause.substr(0, causeWidth));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 127) c = '?';
  return line;
}

void drawPrinterErrorBox(Program& program, int code, std::string_view cause) {
  Console& console = program.console;
  raisedBox(console, cause.empty() ? printerErrorPanel : printerErrorPanelWithCause);
  console.setColour(yellow, red);
  printAt(console, 17, 33, printerErrorTitle);
  panelRule(console, 18, 21, 38);
  const std::string_view problem = code == errorCode::deviceUnavailable ? deviceUnavailableOn : problemWithPrinter;
  printAt(console, 19, 21, std::string(problem) + portName(program.settings.printerPort));
  printAt(console, 20, 21, turnPrinterOn);
  // The cursor waits after the question.
  if (!cause.empty()) printAt(console, 22, 21, causeLine(cause));
  printAt(console, 21, 21, resumeOrQuit);
  console.locate({}, {}, true);
}

bool isQuitKey(int key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  return key == 'Q' || key == 'X' || key == keyCode::escape;
}

// The keys typed before the box are dropped by its caller before it is drawn;
// one typed while the box rings is the answer.
int waitForAcknowledgement(Program& program) {
  program.console.playSound(soundEffect::message);
  const int key = program.console.waitKeyKeepingTypedAhead();
  program.screen.messageTimer = 1.0;
  return key;
}

// The write-protect and full-disk boxes: lines from row 20, then the key;
// what the box covered is put back.
int askInDiskBox(Program& program, std::initializer_list<std::string> lines) {
  Console& console = program.console;
  ColourKeeper colours(console);
  const SavedRect beneath = console.saveRect(19, 22, 24, 62);
  console.discardKeysTypedSoFar();
  console.setColour(white, red);
  drawBox(console, messageRegion::writeProtect);
  int row = 20;
  for (const std::string& line : lines) printAt(console, row++, 24, line);
  const int key = waitForAcknowledgement(program);
  console.restoreRect(beneath);
  return key;
}

}  // namespace

bool showPrinterErrorBox(Program& program, int code) {
  Console& console = program.console;
  ColourKeeper colours(console);
  const std::string& cause = program.errors.failureCause;
  const int lastRow = cause.empty() ? 23 : 24;
  const SavedRect beneath = console.saveRect(17, 18, lastRow, 62);
  console.discardKeysTypedSoFar();
  drawPrinterErrorBox(program, code, cause);
  console.playSound(soundEffect::printerError);
  const bool quit = isQuitKey(console.waitKeyKeepingTypedAhead());
  console.fillRect(16, 17, lastRow, 62, Console::makeAttribute(grey, blue), ' ');
  console.restoreRect(beneath);
  return quit;
}

void showDriveProblemBox(Program& program, std::string_view drive) {
  Console& console = program.console;
  ColourKeeper colours(console);
  console.discardKeysTypedSoFar();
  console.setColour(white, red);
  drawBox(console, messageRegion::threeLines);
  printAt(console, 20, 24, std::string(problemWithDriveText) + std::string(drive));
  printAt(console, 21, 24, pressAnyKeyText);
  waitForAcknowledgement(program);
}

void showWriteProtectBox(Program& program, std::string_view drive) {
  askInDiskBox(program, {std::string(diskInDrive) + std::string(drive) + std::string(isWriteProtected),
                         std::string(pressAnyKeyText)});
}

bool showDiskFullBox(Program& program, std::string_view drive) {
  return isQuitKey(askInDiskBox(program, {std::string(diskInDrive) + std::string(drive) + std::string(isFull),
                                          std::string(makeRoom), std::string(resumeOrStop)}));
}

namespace {

constexpr std::size_t diskBoxWidth = 36;

// The end of a long path, which names the file; control bytes made harmless.
std::string pathLine(std::string_view path, std::size_t width) {
  std::string shown = controlBytesReplaced(std::string(path));
  if (shown.size() > width) shown = "..." + shown.substr(shown.size() - (width - 3));
  return shown;
}

}  // namespace

void showReportFileProblemBox(Program& program, std::string_view path) {
  askInDiskBox(program, {"The report file cannot be written:", pathLine(path, diskBoxWidth), std::string(pressAnyKeyText)});
}

void showReportFileWriteProtectBox(Program& program, std::string_view path) {
  askInDiskBox(program,
               {"The report file is Write Protected:", pathLine(path, diskBoxWidth), std::string(pressAnyKeyText)});
}

bool showReportFileFullBox(Program& program, std::string_view path) {
  constexpr std::string_view fullOn = "Disk Full: ";
  return isQuitKey(askInDiskBox(program, {std::string(fullOn) + pathLine(path, diskBoxWidth - fullOn.size()),
                                          std::string(makeRoom), std::string(resumeOrStop)}));
}

void showUnreadableSettingsBox(Program& program) {
  constexpr std::size_t lineWidth = 35;
  const std::string named = std::string(settingsFileName) + ": " + program.errors.settingsFileUnreadable;
  askInDiskBox(program, {controlBytesReplaced(named.substr(0, lineWidth)), "The default settings are in use.",
                         std::string(pressAnyKeyText)});
}

void showGeneralErrorBox(Program& program, int code, int step) {
  Console& console = program.console;
  console.setColour(white, red);
  drawBox(console, messageRegion::twoLines);
  printAt(console, 20, 25, std::string(errorWord) + numberStyle(code) + std::string(inLine) + numberStyle(step));
  console.locate(23, 1);
  console.waitKey();
}

}  // namespace catlabel
