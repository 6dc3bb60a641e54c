#include "output/listing_texts.h"

#include "core/number_format.h"

namespace catlabel {

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& character : result)
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  return result;
}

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

std::string dateText(const FileInfo& info, int dateOrder, std::string_view separator) {
  const std::string month = twoDigits(info.month), day = twoDigits(info.day), year = twoDigits(info.year);
  const std::string sep(separator);
  switch (dateOrder) {
    case 1:
      return day + sep + month + sep + year;
    case 2:
      return year + sep + month + sep + day;
    default:
      return month + sep + day + sep + year;
  }
}

std::string timeText(const FileInfo& info) {
  return twoDigits(info.hour) + ":" + twoDigits(info.minute) + ":" + twoDigits(info.second);
}

std::string sizeDateTimeText(const FileInfo& info, int dateOrder, std::string_view separator,
                             PictureFormat format) {
  return format(info.size, pictures::entrySize) + "  " + dateText(info, dateOrder, separator) + "  " +
         timeText(info);
}

std::string directoryBytesText(std::uint64_t bytes, PictureFormat format) {
  return format(static_cast<long long>(bytes), pictures::directoryBytes) + " BYTES";
}

}  // namespace catlabel
