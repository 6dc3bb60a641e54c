#include "config/font_list.h"

#include "platform/io/io_error.h"

namespace catlabel {

std::optional<std::vector<FontRecord>> readFontList(DiskServices& disk, const std::string& listPath) {
  std::vector<FontRecord> records;
  try {
    std::unique_ptr<FileReader> list = disk.openRead(listPath);
    while (records.size() < maxFontRecords) {
      FontRecord record;
      record.fileName = list->readItem(maxFontNameLength + 1);
      record.nameTooLong = record.fileName.size() > maxFontNameLength;
      record.description = list->readLine(maxFontDescriptionLength);
      records.push_back(std::move(record));
    }
  } catch (const IoError& error) {
    if (error.code() != errorCode::inputPastEnd || records.empty()) return std::nullopt;
  }
  return records;
}

}  // namespace catlabel
