#include "core/text_columns.h"

#include <algorithm>
#include <string>

#include "core/number_format.h"
#include "platform/io/file_access.h"

namespace catlabel {

namespace {
constexpr unsigned char carriageReturn = 13;
constexpr unsigned char backspace = 8;
}  // namespace

void advanceColumn(LineState& line, unsigned char byte) {
  int& column = line.column;
  if (byte >= 32)
    ++column;
  else if (byte == carriageReturn)
    column = 0;
  else if (byte == backspace && column > 0)
    --column;
}

// The column moves only once the bytes are out: a write given up leaves it
// where the channel really is. Bytes that need no line end of the width's go
// out as they are.
void TextColumns::text(std::string_view bytes) {
  // Most texts are printable and fit the line: they move the column by their length.
  const bool printable =
      std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 32; });
  if (printable && (!limited() || state_.column + static_cast<long long>(bytes.size()) <= state_.width)) {
    writeAll(sink_, bytes);
    state_.column += static_cast<int>(bytes.size());
    return;
  }
  const bool wraps = limited();
  LineState line = state_;
  std::size_t wrapAt = bytes.size();
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    const auto byte = static_cast<unsigned char>(bytes[index]);
    if (wraps && byte >= 32 && line.column >= line.width) {
      wrapAt = index;
      break;
    }
    advanceColumn(line, byte);
  }
  if (wrapAt == bytes.size()) {
    writeAll(sink_, bytes);
    state_.column = line.column;
    return;
  }
  std::string out(bytes.substr(0, wrapAt));
  for (std::size_t index = wrapAt; index < bytes.size(); ++index) {
    const auto byte = static_cast<unsigned char>(bytes[index]);
    if (byte >= 32 && line.column >= line.width) {
      out += lineEndBytes;
      line.column = 0;
    }
    out += bytes[index];
    advanceColumn(line, byte);
  }
  writeAll(sink_, out);
  state_.column = line.column;
}

int TextColumns::blanksToTab(int column) {
  const int width = limited() ? state_.width : noLimit;
  if (column > width) column %= width;
  if (column < 1) column = 1;
  if (state_.column > column - 1) lineEnd();
  return column - 1 - state_.column;
}

void TextColumns::tab(int column) { spaces(blanksToTab(column)); }

// A listing writes a line per entry: tab, text and line end go out in one
// write when the text is printable and fits, as nearly every one does.
void TextColumns::tabbedLine(int column, std::string_view bytes) {
  const int blanks = blanksToTab(column);
  const bool printable =
      std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 32; });
  if (!printable || (limited() && state_.column + blanks + static_cast<long long>(bytes.size()) > state_.width)) {
    spaces(blanks);
    text(bytes);
    lineEnd();
    return;
  }
  line_.assign(static_cast<std::size_t>(std::max(blanks, 0)), ' ');
  line_ += bytes;
  line_ += lineEndBytes;
  writeAll(sink_, line_);
  state_.column = 0;
}

// Every entry of a listing is tabbed to its column: the blanks come from a
// constant row, not a string made for each.
void TextColumns::spaces(int count) {
  static constexpr std::string_view blanks = "                                                                ";
  if (count <= 0) return;
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted <= blanks.size())
    text(blanks.substr(0, wanted));
  else
    text(std::string(wanted, ' '));
}

void TextColumns::number(long long value) { text(numberStyle(value)); }

void TextColumns::lineEnd() {
  writeAll(sink_, lineEndBytes);
  state_.column = 0;
}

}  // namespace catlabel
