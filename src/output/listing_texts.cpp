#include "output/listing_texts.h"

#include "core/number_format.h"

namespace catlabel {

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& character : result)
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  return result;
}

std::string shownName(const FileEntry& entry) { return entry.memberIndex != 0 ? lowerCase(entry.name) : entry.name; }

std::string nameText(const FileEntry& entry) {
  std::string field = entry.name.substr(0, entryNameLength);
  field.resize(entryNameLength, ' ');
  if (entry.memberIndex != 0) field = lowerCase(field);
  const std::size_t dot = field.find('.');
  if (dot == std::string::npos) return field;
  // dot is 0-based: the name before it is padded to 8 columns.
  const std::size_t padding = dot < 8 ? 8 - dot : 0;
  return field.substr(0, dot) + std::string(padding, ' ') + field.substr(dot, 4);
}

namespace {

// Three two-digit fields with the separator between them.
std::string joinedFields(int first, int second, int third, std::string_view separator) {
  std::string text = twoDigits(first);
  text.reserve(6 + 2 * separator.size());
  (text += separator) += twoDigits(second);
  (text += separator) += twoDigits(third);
  return text;
}

}  // namespace

std::string dateText(const FileInfo& info, int dateOrder, std::string_view separator) {
  switch (dateOrder) {
    case 1:
      return joinedFields(info.day, info.month, info.year, separator);
    case 2:
      return joinedFields(info.year, info.month, info.day, separator);
    default:
      return joinedFields(info.month, info.day, info.year, separator);
  }
}

std::string timeText(const FileInfo& info) { return joinedFields(info.hour, info.minute, info.second, ":"); }

std::string sizeDateTimeText(const FileInfo& info, int dateOrder, std::string_view separator,
                             PictureFormat format) {
  std::string text = format(info.size, pictures::entrySize);
  text.reserve(text.size() + 20 + 2 * separator.size());
  (text += "  ") += dateText(info, dateOrder, separator);
  (text += "  ") += timeText(info);
  return text;
}

std::string framedFilesLine(int totalFiles, std::string_view dateTime) {
  constexpr std::string_view filesWord = "Files   ";
  return numberStyle(totalFiles) + std::string(filesWord) + std::string(dateTime);
}

std::string directoryBytesText(std::uint64_t bytes, PictureFormat format) {
  return format(static_cast<long long>(bytes), pictures::directoryBytes) + " BYTES";
}

}  // namespace catlabel
