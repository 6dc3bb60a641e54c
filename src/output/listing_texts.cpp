#include "output/listing_texts.h"

#include <algorithm>

#include "core/number_format.h"
#include "platform/io/ascii_case.h"

namespace catlabel {

std::string shownName(const FileEntry& entry) { return entry.memberIndex != 0 ? lowerAscii(entry.name) : entry.name; }

std::string nameText(const FileEntry& entry) {
  char padded[entryNameLength];
  const std::string_view name = std::string_view(entry.name).substr(0, entryNameLength);
  std::fill(std::copy(name.begin(), name.end(), padded), padded + entryNameLength, ' ');
  const std::string_view field(padded, entryNameLength);
  const std::size_t dot = field.find('.');
  std::string text;
  if (dot == std::string_view::npos) {
    text = field;
  } else {
    // dot is 0-based: the name before it is padded to 8 columns.
    text += field.substr(0, dot);
    if (dot < 8) text.append(8 - dot, ' ');
    text += field.substr(dot, 4);
  }
  return entry.memberIndex != 0 ? lowerAscii(text) : text;
}

namespace {

// Three two-digit fields with the separator between them.
void appendJoinedFields(std::string& text, int first, int second, int third, std::string_view separator) {
  appendTwoDigits(text, first);
  text += separator;
  appendTwoDigits(text, second);
  text += separator;
  appendTwoDigits(text, third);
}

void appendDateText(std::string& text, const FileInfo& info, DateOrder dateOrder, std::string_view separator) {
  switch (dateOrder) {
    case DateOrder::dayMonthYear:
      return appendJoinedFields(text, info.day, info.month, info.year, separator);
    case DateOrder::yearMonthDay:
      return appendJoinedFields(text, info.year, info.month, info.day, separator);
    case DateOrder::monthDayYear:
      return appendJoinedFields(text, info.month, info.day, info.year, separator);
  }
}

void appendTimeText(std::string& text, const FileInfo& info) {
  appendJoinedFields(text, info.hour, info.minute, info.second, ":");
}

}  // namespace

std::string dateText(const FileInfo& info, DateOrder dateOrder, std::string_view separator) {
  std::string text;
  appendDateText(text, info, dateOrder, separator);
  return text;
}

std::string timeText(const FileInfo& info) {
  std::string text;
  appendTimeText(text, info);
  return text;
}

namespace {

// The formats whose figure that fits its field appendInField gives.
bool formatsPlainSizes(PictureFormat format) { return format == formatUsing || format == formatFitted; }

bool sameMinute(const FileInfo& a, const FileInfo& b) {
  return a.minute == b.minute && a.hour == b.hour && a.day == b.day && a.month == b.month && a.year == b.year;
}

}  // namespace

SizeDateTimeTexts::SizeDateTimeTexts(DateOrder dateOrder, std::string_view separator, PictureFormat format)
    : dateOrder_(dateOrder), separator_(separator), format_(format) {}

void SizeDateTimeTexts::formatMinute(const FileInfo& info) {
  minute_ = info;
  minuteText_ = "  ";
  appendDateText(minuteText_, info, dateOrder_, separator_);
  minuteText_ += "  ";
  appendTwoDigits(minuteText_, info.hour);
  minuteText_ += ':';
  appendTwoDigits(minuteText_, info.minute);
  minuteText_ += ':';
}

std::string_view SizeDateTimeTexts::text(const FileInfo& info) {
  text_.clear();
  if (!formatsPlainSizes(format_) || !appendInField(text_, info.size, pictures::entrySize))
    text_ = format_(info.size, pictures::entrySize);
  if (!sameMinute(info, minute_)) formatMinute(info);
  text_ += minuteText_;
  appendTwoDigits(text_, info.second);
  return text_;
}

std::string sizeDateTimeText(const FileInfo& info, DateOrder dateOrder, std::string_view separator,
                             PictureFormat format) {
  return std::string(SizeDateTimeTexts(dateOrder, separator, format).text(info));
}

std::string framedFilesLine(int totalFiles, std::string_view dateTime) {
  constexpr std::string_view filesWord = "Files   ";
  return numberStyle(totalFiles) + std::string(filesWord) + std::string(dateTime);
}

std::string directoryBytesText(std::uint64_t bytes, PictureFormat format) {
  return format(static_cast<long long>(bytes), pictures::directoryBytesShouted);
}

}  // namespace catlabel
