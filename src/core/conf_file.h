#pragma once
// The text of catlabel.conf: "key = value" lines, "#" comments. Reading and
// changing a key keeps every other line as it was written: comments, blank
// lines, keys this build does not know and lines it cannot read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

class ConfFile {
 public:
  ConfFile() = default;
  explicit ConfFile(std::string_view text);

  // The value of the key's last line, blanks around it removed; nullopt when
  // no line sets the key.
  std::optional<std::string> value(std::string_view key) const;
  // Replaces the value on the key's last line, keeping a comment after it,
  // or appends "key = value" when no line sets it.
  void set(std::string_view key, std::string_view value);
  // The lines, each ended by a line feed.
  std::string text() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace catlabel
