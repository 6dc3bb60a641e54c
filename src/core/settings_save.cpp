#include "core/settings_save.h"

#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/settings_fields.h"
#include "core/start_program.h"
#include "core/step_runner.h"
#include "core/number_format.h"

namespace catlabel {

namespace {

constexpr std::size_t printZoneWidth = 14;

std::string codeListLine(const std::vector<int>& codes) {
  std::string line = numberStyle(static_cast<long long>(codes.size()));
  for (int code : codes) line += numberStyle(code);
  return line;
}

// The fields of one line: numbers in number style, or zone style on the
// options line (whose last item is not padded), texts in quoted style.
std::string fieldsLine(const CatalogSettings& settings, SettingsLine line) {
  std::vector<const SettingsField*> onLine;
  for (const SettingsField& field : settingsFields())
    if (field.line == line) onLine.push_back(&field);
  std::string text;
  for (std::size_t index = 0; index < onLine.size(); ++index) {
    const SettingsField& field = *onLine[index];
    if (isTextField(field))
      text += quotedStyle(fieldText(settings, field));
    else if (line == SettingsLine::options && index + 1 < onLine.size())
      appendZoneStyle(text, fieldNumber(settings, field));
    else
      text += numberStyle(fieldNumber(settings, field));
  }
  return text;
}

class BufferedSink : public SettingsSink {
 public:
  explicit BufferedSink(std::unique_ptr<FileWriter> writer) : writer_(std::move(writer)) {}
  void writeLine(std::string_view line) override { (buffer_ += line) += lineEndBytes; }
  void close() override {
    writer_->write(buffer_);
    writer_->close();
  }

 private:
  std::unique_ptr<FileWriter> writer_;
  std::string buffer_;
};

class SettingsSaver {
 public:
  SettingsSaver(Program& program, const OpenSettingsSink& open) : program_(program), open_(open) {}

  void run() {
    runStepSequence(program_, stepSequence::settingsSave,
                    {
                        {Step::startSaving, [&] { returnToStart(); }},
                        {Step::createSettingsFile, [&] { createAndWriteFirstLines(); }},
                        {Step::writeSettingsLines, [&] { writeRemainingLines(); }},
                        {Step::closeSavedSettings, [&] { sink_.reset(); }},
                    });
  }

 private:
  // Quiet: the file is written by its full path, so a start directory that
  // has gone away must not stop the save.
  void returnToStart() {
    const std::string drive(1, static_cast<char>(program_.state.startDrive));
    program_.disk.setDrive(drive);
    if (backToDeferredStart(program_)) return;
    if (!program_.state.startDir.empty()) program_.disk.changeDir(program_.state.startDir.text());
  }

  std::string settingsPath() const { return program_.state.homeDir + std::string(settingsFileName); }

  // A file that start-up could not read holds settings that this run never
  // saw: it is refused as a write-protected one would be, and stays.
  void createAndWriteFirstLines() {
    if (const std::string& reason = program_.errors.settingsFileUnreadable; !reason.empty())
      throw IoError(errorCode::permissionDenied, settingsPath() + ": " + reason);
    lines_ = settingsFileLines(program_);
    sink_ = open_(program_, settingsPath());
    sink_->writeLine(lines_[0]);
    sink_->writeLine(lines_[1]);
  }

  // A damaged file that start-up could not read whole is kept before the new
  // one takes its place; a copy that fails gives up the save as a failed
  // write would, so the damaged file stays. One removed meanwhile is gone.
  void keepDamagedFile() {
    if (!program_.errors.settingsFileDamaged) return;
    try {
      program_.disk.keepCopy(settingsPath(), damagedFileSuffix);
    } catch (const IoError& error) {
      if (error.code() != errorCode::fileNotFound) throw;
    }
    program_.errors.settingsFileDamaged = false;
  }

  // Closing belongs to the writing: only a file whose every line reached the
  // disk takes the old one's place. A full disk goes on at 3030, which drops
  // the unfinished file and keeps the old one.
  void writeRemainingLines() {
    keepDamagedFile();
    for (std::size_t line = 2; line < lines_.size(); ++line) sink_->writeLine(lines_[line]);
    sink_->close();
  }

  Program& program_;
  const OpenSettingsSink& open_;
  std::vector<std::string> lines_;
  std::unique_ptr<SettingsSink> sink_;
};

}  // namespace

void appendZoneStyle(std::string& line, long long number) {
  line += numberStyle(number);
  line.append((printZoneWidth - line.size() % printZoneWidth) % printZoneWidth, ' ');
}

std::string quotedStyle(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::vector<std::string> settingsFileLines(const Program& program) {
  const CatalogSettings& s = program.settings;
  std::vector<std::string> lines;
  lines.push_back(fieldsLine(s, SettingsLine::fileSpec));
  lines.push_back(fieldsLine(s, SettingsLine::parameters));
  for (const std::vector<int>& codes : s.codes.codeLists) lines.push_back(codeListLine(codes));
  for (int row = 1; row <= program.formats.formatCount; ++row)
    lines.push_back(numberStyle(s.linesPerList[row]) + numberStyle(formatHiddenNumber(s.formatHidden[row])));
  lines.push_back(fieldsLine(s, SettingsLine::options));
  lines.push_back(fieldsLine(s, SettingsLine::driveSpec));
  return lines;
}

std::unique_ptr<SettingsSink> settingsSinkOn(std::unique_ptr<FileWriter> writer) {
  return std::make_unique<BufferedSink>(std::move(writer));
}

std::unique_ptr<SettingsSink> openReplacingSink(Program& program, const std::string& path) {
  return settingsSinkOn(program.disk.openReplace(path));
}

void saveSettings(Program& program) { saveSettings(program, openReplacingSink); }

void saveSettings(Program& program, const OpenSettingsSink& open) { SettingsSaver(program, open).run(); }

}  // namespace catlabel
