#include "core/settings_save.h"

#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/step_sequence.h"
#include "output/number_format.h"

namespace catlabel {

namespace {

constexpr std::size_t printZoneWidth = 14;

std::string numbersLine(std::initializer_list<long long> numbers) {
  std::string line;
  for (long long number : numbers) line += numberStyle(number);
  return line;
}

std::string codeListLine(const std::vector<int>& codes) {
  std::string line = numberStyle(static_cast<long long>(codes.size()));
  for (int code : codes) line += numberStyle(code);
  return line;
}

std::string optionsLine(const CatalogSettings& s) {
  const long long items[] = {s.directorySpacing, s.listArchives,    s.dateFormat,       s.commandBeepOff,
                             s.hideFormatInfo,   s.reserved6,       s.reserved7,        s.arrowMarker,
                             s.reserved9,        s.totalSpaceAtTop, s.dateTimeAtBottom, s.dateTimeAtTop,
                             s.labelGapSkipLines, s.reserved14,     s.printerPort,      s.titleUnderline,
                             s.blankLineAtTop,   s.printFileNames,  0};
  std::string line;
  for (std::size_t i = 0; i + 1 < std::size(items); ++i) appendZoneStyle(line, items[i]);
  return line + numberStyle(items[std::size(items) - 1]);  // the last item is not padded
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
    runStepSequence(program_,
                    {
                        {3000, [&] { returnToStart(); }},
                        {3010, [&] { createAndWriteFirstLines(); }},
                        {3020, [&] { writeRemainingLines(); }},
                        {3030, [&] { sink_.reset(); }},
                    },
                    3000);
  }

 private:
  // Quiet: the file is written by its full path, so a start directory that
  // has gone away must not stop the save.
  void returnToStart() {
    const std::string drive(1, static_cast<char>(program_.state.startDrive));
    program_.disk.setDrive(drive);
    if (!program_.state.startDir.empty()) program_.disk.changeDir(program_.state.startDir);
  }

  void createAndWriteFirstLines() {
    lines_ = settingsFileLines(program_);
    sink_ = open_(program_, program_.state.homeDir + std::string(settingsFileName));
    sink_->writeLine(lines_[0]);
    sink_->writeLine(lines_[1]);
  }

  // Closing belongs to the writing: only a file whose every line reached the
  // disk takes the old one's place. A full disk goes on at 3030, which drops
  // the unfinished file and keeps the old one.
  void writeRemainingLines() {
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
  lines.push_back(quotedStyle(s.fileSpec));
  lines.push_back(numbersLine({s.sortKey, s.sortDirection, s.outputDevice, s.formatNumber, s.borderStyle, s.reservedLong}));
  for (const std::vector<int>& codes : s.codes.codeLists) lines.push_back(codeListLine(codes));
  for (int row = 1; row <= program.formats.formatCount; ++row)
    lines.push_back(numbersLine({s.linesPerList[row], s.formatHidden[row]}));
  lines.push_back(optionsLine(s));
  lines.push_back(quotedStyle(s.driveSpec));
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
