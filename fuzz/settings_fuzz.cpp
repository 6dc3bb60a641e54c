// The settings files through the real load, repair and save: the input is
// CATLABEL.PRM, .LSR, .TAB and .C1 one after the other, split by a line of
// "%%%%"; files beyond the last part are missing, an empty part is an empty
// file. The files are written to a home directory of this process's own,
// loaded, the settings saved, and the saved files loaded once more.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "core/settings_file_names.h"
#include "core/settings_load.h"
#include "core/settings_save.h"
#include "core/start_program.h"
#include "errors/error_handler.h"
#include "platform/console/memory_console.h"

namespace catlabel::fuzzing {
namespace {

constexpr std::string_view partSeparator = "\n%%%%\n";
constexpr std::array<std::string_view, 4> fileNames{settingsFileName, laserCommandFileName, pageMarginFileName,
                                                    titleEmphasisFileName};

class HomeDirectory {
 public:
  HomeDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catlabel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~HomeDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

  // Leaves exactly the given files, nothing from an earlier input.
  void holdOnly(const std::vector<std::string_view>& parts) const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::ofstream out(path_ + "/" + std::string(fileNames[i]), std::ios::binary);
      out.write(parts[i].data(), static_cast<std::streamsize>(parts[i].size()));
      if (!out) std::abort();
    }
  }

 private:
  std::string path_;
};

std::vector<std::string_view> splitParts(std::string_view input) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < fileNames.size()) {
    const auto end = input.find(partSeparator);
    if (end == std::string_view::npos) break;
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + partSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

// A program started on the home directory as drive D:, as far as the load.
struct LoadedProgram {
  explicit LoadedProgram(const std::string& home) {
    disk.mapDrive('D', home);
    ProgramState& state = program.state;
    state.homeDir = "D:\\";
    state.lsrFileName = state.homeDir + std::string(laserCommandFileName);
    state.tabFileName = state.homeDir + std::string(pageMarginFileName);
    state.c1FileName = state.homeDir + std::string(titleEmphasisFileName);
    state.startDrive = disk.currentDrive();
    state.startDir = disk.currentDir();
    setDefaultSettings(program);
    console.script(keys::enter);  // for the general error box that ends a load
  }

  // False when the load ended the program (the general error box).
  bool load() {
    try {
      loadSettings(program);
      return true;
    } catch (const EndProgram&) {
      return false;
    }
  }

  MemoryConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
};

}  // namespace
}  // namespace catlabel::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace catlabel::fuzzing;
  static const HomeDirectory home;
  home.holdOnly(splitParts(std::string_view(reinterpret_cast<const char*>(data), size)));
  {
    LoadedProgram first(home.path());
    if (!first.load()) return 0;
    catlabel::saveSettings(first.program);
  }
  LoadedProgram second(home.path());
  second.load();
  return 0;
}
