#pragma once
// Drive paths as the program writes them: "A:\GAMES\OLD", "\GAMES", "OLD",
// "B:", "A:\X\*.EXE". Pure text handling; nothing here touches the host.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

inline constexpr std::size_t maxSpecLength = 64;  // specifications and directory changes
inline constexpr std::size_t maxFilePathLength = 127;

struct DrivePath {
  char letter = 0;        // 'A'..'Z', or 0 for the current drive
  bool absolute = false;  // from the root rather than the drive's current directory
  std::vector<std::string> components;  // as written, "." and ".." kept
};

// A drive letter such as A, a: or A:\ rather than a path; blanks before it
// are allowed.
bool isDriveLetterArgument(std::string_view argument);
std::string_view blanksBeforeDriveSkipped(std::string_view argument);

// The drive letter a drive text names ('A'..'Z'), 0 for an empty text, and
// nullopt when its first character is not a letter.
std::optional<char> driveLetterOf(std::string_view driveText);

DrivePath parseDrivePath(std::string_view path);

// A path split into its directory part and its last component: "A:\X\*.EXE"
// gives "A:\X" and "*.EXE"; "A:*.*" gives "A:" and "*.*"; "\*.*" gives "\".
struct SplitPath {
  std::string directory;
  std::string name;
};
SplitPath splitLastComponent(std::string_view path);

// Applies a path's components to a starting directory: "." stays, ".."
// steps up (never above the root). Upper-cases every component.
std::vector<std::string> applyComponents(std::vector<std::string> start, const std::vector<std::string>& components);

// "\" alone for the root, otherwise "\A\B".
std::string directoryText(const std::vector<std::string>& components);

// The path with one backslash at its end, as a directory is named before a
// file name.
std::string withTrailingBackslash(std::string path);

std::string nameField(std::string_view shortName);  // left-aligned in 12 characters

std::string_view trimTrailingBlanks(std::string_view text);

}  // namespace catlabel
