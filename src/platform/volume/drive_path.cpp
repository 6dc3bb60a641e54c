#include "platform/volume/drive_path.h"

#include <cctype>

#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrivePrefix(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

// Blanks before the letter are skipped, as start-up skips them.
std::string_view blanksBeforeDriveSkipped(std::string_view argument) {
  const std::size_t first = argument.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : argument.substr(first);
}

bool isDriveLetterArgument(std::string_view given) {
  const std::string_view argument = blanksBeforeDriveSkipped(given);
  // ASCII only: in a single-byte locale isalpha takes letters such as Ä too.
  const bool letter = !argument.empty() && static_cast<unsigned char>(argument[0]) < 128 &&
                      std::isalpha(static_cast<unsigned char>(argument[0]));
  return letter && (argument.size() == 1 || argument.substr(1) == ":" || argument.substr(1) == ":\\");
}

std::optional<char> driveLetterOf(std::string_view driveText) {
  if (driveText.empty()) return char{0};
  char c = driveText[0];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return std::nullopt;
}

DrivePath parseDrivePath(std::string_view path) {
  DrivePath result;
  if (hasDrivePrefix(path)) {
    result.letter = *driveLetterOf(path);
    path.remove_prefix(2);
  }
  result.absolute = !path.empty() && isSeparator(path[0]);
  std::string component;
  for (char c : path) {
    if (isSeparator(c)) {
      if (!component.empty()) result.components.push_back(std::move(component));
      component.clear();
    } else {
      component.push_back(c);
    }
  }
  if (!component.empty()) result.components.push_back(std::move(component));
  return result;
}

SplitPath splitLastComponent(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/");
  if (cut != std::string_view::npos) {
    std::string directory(path.substr(0, cut));
    if (directory.empty() || (directory.size() == 2 && hasDrivePrefix(directory))) directory.push_back('\\');
    return {directory, std::string(path.substr(cut + 1))};
  }
  if (hasDrivePrefix(path)) return {std::string(path.substr(0, 2)), std::string(path.substr(2))};
  return {"", std::string(path)};
}

std::vector<std::string> applyComponents(std::vector<std::string> start, const std::vector<std::string>& components) {
  for (const std::string& component : components) {
    if (component == ".") continue;
    if (component == "..") {
      if (!start.empty()) start.pop_back();
      continue;
    }
    start.push_back(upperAscii(component));
  }
  return start;
}

std::string directoryText(const std::vector<std::string>& components) {
  if (components.empty()) return "\\";
  // Reserved first: in a deep walk this text is as long as the whole path.
  std::size_t length = 0;
  for (const std::string& component : components) length += 1 + component.size();
  std::string text;
  text.reserve(length);
  for (const std::string& component : components) {
    text += '\\';
    text += component;
  }
  return text;
}

std::string nameField(std::string_view shortName) {
  std::string field(shortName.substr(0, 12));
  field.resize(12, ' ');
  return field;
}

std::string withTrailingBackslash(std::string path) {
  if (path.empty() || path.back() != '\\') path.push_back('\\');
  return path;
}

std::string_view trimTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace catlabel
