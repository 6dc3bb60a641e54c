/*
 * Makes text fit for the catalogue and turns a file's attributes and modification time into the
 * forms it stores or shows. packedModified and modifiedText are a pair: one joins the parts into a
 * single number, the other splits it again.
 */
#include "store/catalogue_text.h"

#include <cstdio>

#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

bool isControl(char32_t code) { return code < 32 || code == 127 || (code >= 128 && code < 160); }

}  // namespace

std::string catalogueText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Decode(text, code);
    if (length == 0) {
      // No UTF-8 character begins here, so this one byte is replaced by itself and decoding starts
      // again at the next.
      const auto byte = static_cast<std::uint8_t>(text[0]);
      result += byte < 32 || byte == 127 ? std::string("_") : cp437ToUtf8(text.substr(0, 1));
      text.remove_prefix(1);
      continue;
    }
    if (isControl(code)) result += '_';
    else result += text.substr(0, length);
    text.remove_prefix(length);
  }
  return result;
}

std::string attributeLetters(std::uint8_t attributes) {
  std::string letters;
  if (attributes & dosAttribute::readOnly) letters += 'R';
  if (attributes & dosAttribute::hidden) letters += 'H';
  if (attributes & dosAttribute::system) letters += 'S';
  if (attributes & dosAttribute::archive) letters += 'A';
  return letters;
}

std::int64_t packedModified(const FileInfo& info) {
  std::int64_t packed = info.year;
  // 7 March 1995, 14:05:09 becomes 19950307140509.
  for (int part : {info.month, info.day, info.hour, info.minute, info.second}) packed = packed * 100 + part;
  return packed;
}

std::string modifiedText(std::int64_t packed) {
  int parts[6];
  // Taken from the right: 19950307140509 gives 09, 05, 14, 07 and 03, which leaves 1995 for the
  // year.
  for (int index = 5; index > 0; --index) {
    parts[index] = static_cast<int>(packed % 100);
    packed /= 100;
  }
  parts[0] = static_cast<int>(packed % 10000);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts[0], parts[1], parts[2], parts[3], parts[4],
                parts[5]);
  return text;
}

}  // namespace catlabel
