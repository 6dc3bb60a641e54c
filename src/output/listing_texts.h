#pragma once
// The texts of a listing entry (name, size, date and time) and of a
// directory's byte total.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/file_entry.h"
#include "core/catalog_settings.h"
#include "core/number_format.h"

namespace catlabel {

// The line in place of the entries of a directory that could not be read.
inline constexpr std::string_view unreadableDirectoryText = "** This directory could not be read **";
// The line in the place of the members of an archive that could not be read.
inline constexpr std::string_view unreadableArchiveText = "** This archive could not be read **";

// 12 columns: the extension of a disk file at columns 9 to 12 (README  .TXT);
// a member's name in lower case.
std::string nameText(const FileEntry& entry);
// Month, day, year (order 0), day, month, year (1) or year, month, day (2),
// two digits each, joined by the separator.
std::string dateText(const FileInfo& info, DateOrder dateOrder, std::string_view separator);
// hh:mm:ss
std::string timeText(const FileInfo& info);
// The size in the entry picture, then the date and the time, two blanks apart.
std::string sizeDateTimeText(const FileInfo& info, DateOrder dateOrder, std::string_view separator,
                             PictureFormat format = formatUsing);
// The same for each entry of a listing: the date, hour and minute are
// formatted once for each minute the entries share, and the text is kept in
// place, valid until the next call.
class SizeDateTimeTexts {
 public:
  SizeDateTimeTexts(DateOrder dateOrder, std::string_view separator, PictureFormat format = formatUsing);
  std::string_view text(const FileInfo& info);

 private:
  void formatMinute(const FileInfo& info);

  DateOrder dateOrder_;
  std::string separator_;
  PictureFormat format_;
  FileInfo minute_{-1, 0, 0, 0, 0, 0, 0};  // the minute of minuteText_ (its seconds and size unused)
  std::string minuteText_;                 // two blanks, the date, two blanks, hh:mm:
  std::string text_;
};
// A directory's byte total in its picture, then " BYTES".
std::string directoryBytesText(std::uint64_t bytes, PictureFormat format = formatUsing);

// The name of an entry as the progress box shows it: a member's in lower case.
std::string shownName(const FileEntry& entry);

// The line at the foot of a framed listing (the screen box and the printer
// frames): the file count, "Files   ", the date and time.
std::string framedFilesLine(int totalFiles, std::string_view dateTime);

}  // namespace catlabel
