#include "ui/titles_on_disk.h"

#include <string>
#include <utility>

#include "core/program.h"
#include "core/settings_save.h"
#include "core/step_runner.h"
#include "errors/error_boxes.h"
#include "output/created_file_guard.h"
#include "platform/io/control_bytes.h"
#include "platform/io/io_error.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"
#include "ui/main_screen.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr int messageColumn = 24;

// A message from its column up to the box's right side, covering what stood there.
std::string boxLine(std::string text) {
  text.resize(static_cast<std::size_t>(messageRegion::threeLines.right - messageColumn + 1), ' ');
  return text;
}

// The file is named with the drive itself, so that a drive that cannot be
// selected is never mixed up with the current one.
std::string titlePath(const Program& program) {
  return program.settings.driveSpec + "\\" + std::string(titleFileName);
}

// The root of the catalogued drive becomes current.
std::string selectRootAndName(Program& program) {
  program.disk.setDrive(program.settings.driveSpec);
  program.disk.changeDir("\\");
  return titlePath(program);
}

void writeTitleTo(std::unique_ptr<FileWriter> file, const std::string& title) {
  file->writeLine(quotedStyle(title));
  file->close();
}

// A new copy takes the old one's place only once it is whole, so that a
// kill or a slow disk never leaves the title empty. A disk without room for
// both copies (a full diskette) has the file rewritten in place instead.
void writeTitleFile(Program& program) {
  const std::string path = selectRootAndName(program);
  const std::string& title = program.screen.listTitle;
  try {
    writeTitleTo(program.disk.openReplace(path), title);
  } catch (const IoError& error) {
    if (error.code() != errorCode::diskFull) throw;
    writeTitleTo(program.disk.openWrite(path), title);
  }
}

void showDriveNotThere(Program& program) {
  Console& console = program.console;
  const std::string& drive = program.settings.driveSpec;
  console.playSound(soundEffect::driveProblem);
  printAt(console, 20, messageColumn, boxLine(std::string(problemWithDriveText) + drive));
  printAt(console, 21, messageColumn, pressAnyKeyText);
  console.waitKey();
  program.screen.messageTimer = 1.0;
}

void showTitleNotFound(Program& program) {
  Console& console = program.console;
  console.setColour(white, red);
  drawBox(console, messageRegion::threeLines);
  printAt(console, 20, messageColumn, boxLine("File " + std::string(titleFileName) + " Not Found"));
  printAt(console, 21, messageColumn, "On Drive " + program.settings.driveSpec);
  console.playSound(soundEffect::message);
  program.screen.messageTimer = console.timeOfDay();
}

// False when the file holds no item at all, which counts as no title file.
bool readTitleFile(Program& program, std::string& title) {
  std::unique_ptr<FileReader> file = program.disk.openRead(selectRootAndName(program));
  try {
    title = file->readItem();
  } catch (const IoError& error) {
    if (error.code() != errorCode::inputPastEnd) throw;
    return false;
  }
  return true;
}

}  // namespace

// A title file that this save created and could not write is removed again.
void saveTitle(Program& program) {
  Console& console = program.console;
  const std::string& drive = program.settings.driveSpec;
  CreatedFileGuard created(program.disk, titlePath(program));
  runAtStep(program, Step::writeTitleFile, [&] {
    console.setColour(white, red);
    drawBox(console, messageRegion::twoLines);
    printAt(console, 20, 25, "Saving Title");
    writeTitleFile(program);
    created.keep();
    printAt(console, 20, 25, "Title Saved On Drive " + drive);
    console.playSound(soundEffect::message);
    program.screen.messageTimer = console.timeOfDay();
  });
}

void readTitle(Program& program) {
  Console& console = program.console;
  const std::string& drive = program.settings.driveSpec;
  bool driveThere = true;
  runAtStep(program, Step::writeTitleFile, [&] {
    console.setColour(white, red);
    drawBox(console, messageRegion::twoLines);
    printAt(console, 20, messageColumn, "Reading Title From Drive " + drive);
    driveThere = program.disk.driveValid(drive);
  });
  if (!driveThere) return showDriveNotThere(program);

  std::string title;
  bool found = false;
  runStepSequence(program, stepSequence::titleRead,
                  {
                      {Step::readTitleFile, [&] { found = readTitleFile(program, title); }},
                      {Step::titleFileMissing, [&] {
                         if (!found) showTitleNotFound(program);
                       }},
                  });
  if (!found) return;

  MainScreenState& screen = program.screen;
  screen.listTitle = controlBytesReplaced(std::move(title));
  console.setColour(white, red);
  printAt(console, 20, messageColumn, "Title Retrieved From Drive " + drive);
  showTitleValue(program);
  screen.messageTimer = console.timeOfDay();
}

}  // namespace catlabel
