#include "core/settings_load.h"

#include <limits>
#include <memory>
#include <string>

#include "core/printer_channel.h"
#include "core/program.h"
#include "core/settings_fields.h"
#include "core/settings_file_names.h"
#include "core/settings_repair.h"
#include "core/step_runner.h"

namespace catlabel {

namespace {

constexpr char escape = '\x1B';

// Settings integers are 16 bits; a value beyond that is an overflow.
int in16Bits(long value) {
  if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
    throw IoError(errorCode::overflow, "settings number out of range");
  return static_cast<int>(value);
}

long in32Bits(long value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw IoError(errorCode::overflow, "settings number out of range");
  return value;
}

// The files written by hand are read as free-format numbers; CATLABEL.PRM,
// which the program writes, must hold a number wherever one belongs.
int readInt(FileReader& reader) { return in16Bits(reader.readNumber()); }
int readSettingsInt(FileReader& reader) { return in16Bits(reader.readCheckedNumber()); }

// A text that the save writes between double quotes cannot hold one; a file
// edited by hand that puts one into a bare item would shift every later
// value at the next load, so it is dropped.
std::string quotedItemText(std::string text) {
  std::erase(text, '"');
  return text;
}

class SettingsLoader {
 public:
  explicit SettingsLoader(Program& program) : program_(program), settings_(program.settings) {}

  void run() {
    runStepSequence(program_, stepSequence::settingsLoad,
                    {
                        {Step::titleEmphasisStrings, [&] { setLaserTitleStrings(); }},
                        {Step::openSettingsFile, [&] { file_ = program_.disk.openRead(homeFile(settingsFileName)); }},
                        {Step::readParametersAndCodes, [&] { readParametersAndCodes(); }},
                        {Step::readFormatsOptionsAndDrive, [&] { readFormatsOptionsAndDrive(); }},
                        {Step::closeSettingsFile, [&] { file_.reset(); }},
                        {Step::repairSettings, [&] { repairAndOpenPrinter(); }},
                        {Step::openLaserCommandFile, [&] { file_ = program_.disk.openRead(program_.state.lsrFileName); }},
                        {Step::readLaserCommandFile, [&] { readLaserCommands(); }},
                        {Step::closeLaserCommandFile, [&] { file_.reset(); }},
                        {Step::readPageMarginFile, [&] { readPageMargins(); }},
                        {Step::closePageMarginFile, [&] { file_.reset(); }},
                        {Step::readTitleEmphasisFile, [&] { readTitleEmphasis(); }},
                        {Step::finishLoading, [&] { finishLoad(); }},
                    });
  }

 private:
  std::string homeFile(std::string_view name) const { return program_.state.homeDir + std::string(name); }

  void setLaserTitleStrings() {
    settings_.laserTitleOn = std::string(1, escape) + "(s1s7B";
    settings_.laserTitleOff = std::string(1, escape) + "(s0s0B";
    settings_.laserTitleAdjust = static_cast<int>(settings_.laserTitleOn.size() + settings_.laserTitleOff.size()) - 2;
  }

  // Each value goes straight into the record, so that a file ending early
  // keeps what was read before the end.
  void readLine(SettingsLine line) {
    FileReader& in = *file_;
    for (const SettingsField& field : settingsFields()) {
      if (field.line != line) continue;
      if (field.line == SettingsLine::driveSpec)
        savedDriveSpec_ = quotedItemText(in.readItem());  // the drive is chosen when loading ends
      else if (isTextField(field))
        setFieldText(settings_, field, quotedItemText(in.readItem()));
      else
        setFieldNumber(settings_, field,
                       isLongField(field) ? in32Bits(in.readCheckedNumber()) : readSettingsInt(in));
    }
  }

  void readParametersAndCodes() {
    readLine(SettingsLine::fileSpec);
    readLine(SettingsLine::parameters);
    FileReader& in = *file_;
    for (std::vector<int>& list : settings_.codes.codeLists) {
      const int count = readSettingsInt(in);
      list.resize(count > 0 ? count : 0);  // a longer list grows the storage
      for (int& code : list) code = readSettingsInt(in);
    }
  }

  void readFormatsOptionsAndDrive() {
    FileReader& in = *file_;
    for (int row = 1; row <= program_.formats.formatCount; ++row) {
      settings_.linesPerList[row] = readSettingsInt(in);
      settings_.formatHidden[row] = formatHiddenFromNumber(readSettingsInt(in));
    }
    readLine(SettingsLine::options);
    readLine(SettingsLine::driveSpec);
  }

  void repairAndOpenPrinter() {
    repairSettings(program_);
    openPrinterChannel(program_);
  }

  // Records of a row number, the format name (not used) and eight commands.
  // A row the table does not have is read past, so the next record is found.
  void readLaserCommands() {
    FileReader& in = *file_;
    while (!in.atEnd()) {
      const int row = readInt(in);
      in.readItem();
      const bool known = row >= 1 && row <= program_.formats.formatCount;
      for (int command = 0; command < laserCommandCount; ++command) {
        std::string text = in.readItem();
        if (known) settings_.laserCommands[row][command] = std::move(text);
      }
    }
  }

  void readPageMargins() {
    file_ = program_.disk.openRead(program_.state.tabFileName);
    FileReader& in = *file_;
    for (int row : {1, 34, 35, 36, 37, 38, 39}) {
      const int margin = readInt(in);
      if (row <= program_.formats.formatCount) program_.formats.rows[row].leftMargin = margin;
    }
  }

  void readTitleEmphasis() {
    file_ = program_.disk.openRead(program_.state.c1FileName);
    readCodeSequence(settings_.titleOnCodes);
    settings_.titleCodesLoaded = true;
    readCodeSequence(settings_.titleOffCodes);
  }

  // Values 0..255 up to a negative one; the terminator counts in the adjust.
  void readCodeSequence(std::string& bytes) {
    for (;;) {
      const int value = readInt(*file_);
      settings_.titleCodeAdjust += value < 0 ? value : 1;
      if (value < 0) return;
      bytes += static_cast<char>(value);
    }
  }

  void finishLoad() {
    file_.reset();
    settings_.driveSpec = !savedDriveSpec_.empty()
                              ? savedDriveSpec_
                              : std::string(1, static_cast<char>(program_.disk.currentDrive())) + ":";
  }

  Program& program_;
  CatalogSettings& settings_;
  std::unique_ptr<FileReader> file_;
  std::string savedDriveSpec_;
};

}  // namespace

void loadSettings(Program& program) { SettingsLoader(program).run(); }

}  // namespace catlabel
