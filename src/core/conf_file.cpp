#include "core/conf_file.h"

namespace catlabel {

namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A comment starts at a "#" that begins the line or follows a blank, so a
// "#" inside a value (a URL's fragment) stays part of it.
std::size_t commentStart(std::string_view line) {
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1))
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return at;
  return std::string_view::npos;
}

// A setting line: a key, "=", a value, then perhaps a comment. Anything else
// (blank, comment, damaged) is no setting and is only kept.
struct SettingLine {
  std::string_view key;
  std::string_view value;
  std::string_view comment;  // from the "#" on, or empty
};

std::optional<SettingLine> settingLine(std::string_view line) {
  const std::size_t comment = commentStart(line);
  const std::string_view body = line.substr(0, comment);
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trimmed(body.substr(0, equals));
  if (key.empty()) return std::nullopt;
  const std::string_view tail = comment == std::string_view::npos ? std::string_view{} : line.substr(comment);
  return SettingLine{key, trimmed(body.substr(equals + 1)), trimmed(tail)};
}

std::string lineFor(std::string_view key, std::string_view value, std::string_view comment) {
  std::string line = std::string(key) + " = " + std::string(value);
  if (!comment.empty()) line += "  " + std::string(comment);
  return line;
}

}  // namespace

ConfFile::ConfFile(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines_.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

std::optional<std::string> ConfFile::value(std::string_view key) const {
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    const std::optional<SettingLine> setting = settingLine(*line);
    if (setting && setting->key == key) return std::string(setting->value);
  }
  return std::nullopt;
}

void ConfFile::set(std::string_view key, std::string_view value) {
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    const std::optional<SettingLine> setting = settingLine(*line);
    if (!setting || setting->key != key) continue;
    if (setting->value != value) *line = lineFor(key, value, setting->comment);
    return;
  }
  lines_.push_back(lineFor(key, value, {}));
}

std::string ConfFile::text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace catlabel
