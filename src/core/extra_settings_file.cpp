#include "core/extra_settings_file.h"

#include <memory>

#include "core/extra_settings_keys.h"
#include "core/program.h"
#include "core/settings_file_names.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

// The whole file; a file larger than any settings file could be is damage
// and reads as none.
constexpr std::uint64_t largestFile = 1 << 20;

std::string fileText(FileReader& reader) {
  if (reader.length() > largestFile) return {};
  std::string text(static_cast<std::size_t>(reader.length()), '\0');
  text.resize(reader.read(text.data(), text.size()));
  return text;
}

}  // namespace

std::optional<std::string> extraSettingsPath(Program& program) {
  const std::optional<std::string> directory = program.disk.hostPath(program.state.homeDir);
  if (!directory) return std::nullopt;
  const bool slashEnded = !directory->empty() && directory->back() == '/';
  return *directory + (slashEnded ? "" : "/") + std::string(extraSettingsFileName);
}

void loadExtraSettings(Program& program) {
  program.extraFile = ConfFile{};
  if (const std::optional<std::string> path = extraSettingsPath(program)) {
    try {
      program.extraFile = ConfFile(fileText(*program.disk.openHostRead(*path)));
    } catch (const IoError&) {
    }
  }
  program.extra = extraSettingsFrom(program.extraFile);
}

bool saveExtraSettings(Program& program) {
  ConfFile file = program.extraFile;
  putExtraSettings(program.extra, file);
  const std::string text = file.text();
  if (text == program.extraFile.text()) return true;
  const std::optional<std::string> path = extraSettingsPath(program);
  if (!path) return false;
  try {
    std::unique_ptr<FileWriter> writer = program.disk.openHostReplace(*path);
    writer->write(text);
    writer->close();
  } catch (const IoError&) {
    return false;
  }
  program.extraFile = std::move(file);
  return true;
}

bool longNamesShown(const Program& program) { return program.extra.longNames || program.state.longNamesOption; }

bool switchLongNames(Program& program) {
  program.extra.longNames = !longNamesShown(program);
  program.state.longNamesOption = false;
  return saveExtraSettings(program);
}

}  // namespace catlabel
