#pragma once
// Writing CATLABEL.PRM (on quit and the D command). The new file replaces the
// old one only once it is whole, so a full or write-protected disk leaves the
// previous settings in place.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/file_access.h"

namespace catlabel {

struct Program;

// Zone style: the number in number style, padded with blanks to the next
// multiple of 14 columns counted from the start of the line.
void appendZoneStyle(std::string& line, long long number);
// Quoted style: the text between double quotes, nothing escaped.
std::string quotedStyle(std::string_view text);

// The lines of CATLABEL.PRM for the current record, without line ends.
std::vector<std::string> settingsFileLines(const Program& program);

// Where the file is written: one line at a time, then close() makes it the
// settings file. Failures throw IoError.
class SettingsSink {
 public:
  virtual ~SettingsSink() = default;
  virtual void writeLine(std::string_view line) = 0;
  virtual void close() = 0;
};
using OpenSettingsSink = std::function<std::unique_ptr<SettingsSink>(Program&, const std::string& path)>;

// A sink on a writer. The lines are held until close(), as a buffered file
// would hold them, so a full disk shows while the remaining lines are written
// however soon it fills.
std::unique_ptr<SettingsSink> settingsSinkOn(std::unique_ptr<FileWriter> writer);
// The real file, through the replacing writer of the disk services.
std::unique_ptr<SettingsSink> openReplacingSink(Program& program, const std::string& path);

// Steps 3000 to 3030. Throws AbandonRoutine when the handler abandons the save
// (write-protected disk, drive not ready).
void saveSettings(Program& program);
void saveSettings(Program& program, const OpenSettingsSink& open);

}  // namespace catlabel
