#include "output/text_columns.h"

#include <string>

#include "core/number_format.h"
#include "platform/file_access.h"

namespace catlabel {

namespace {
constexpr unsigned char carriageReturn = 13;
constexpr unsigned char backspace = 8;
}  // namespace

void TextColumns::advance(unsigned char byte) {
  if (byte >= 32)
    ++column_;
  else if (byte == carriageReturn)
    column_ = 0;
  else if (byte == backspace && column_ > 0)
    --column_;
}

void TextColumns::text(std::string_view bytes) {
  const bool limited = width_ > 0 && width_ < noLimit;
  std::string out;
  out.reserve(bytes.size());
  for (char character : bytes) {
    const auto byte = static_cast<unsigned char>(character);
    if (limited && byte >= 32 && column_ >= width_) {
      out += lineEndBytes;
      column_ = 0;
    }
    out += character;
    advance(byte);
  }
  writeAll(sink_, out);
}

void TextColumns::tab(int column) {
  const int width = width_ > 0 && width_ < noLimit ? width_ : noLimit;
  if (column > width) column %= width;
  if (column < 1) column = 1;
  if (column_ > column - 1) lineEnd();
  spaces(column - 1 - column_);
}

void TextColumns::spaces(int count) {
  if (count > 0) text(std::string(static_cast<std::size_t>(count), ' '));
}

void TextColumns::number(long long value) { text(numberStyle(value)); }

void TextColumns::lineEnd() {
  writeAll(sink_, lineEndBytes);
  column_ = 0;
}

}  // namespace catlabel
