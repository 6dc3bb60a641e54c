#include "config/font_file.h"

#include "config/font_block.h"
#include "platform/io/io_error.h"

namespace catlabel {

std::optional<std::string> readFontFile(DiskServices& disk, const std::string& path) {
  try {
    std::unique_ptr<FileReader> file = disk.openRead(path);
    const std::uint64_t length = file->length();
    if (length < minFontFileBytes || length > maxFontFileBytes) return std::nullopt;
    std::string data(static_cast<std::size_t>(length), '\0');
    if (file->read(data.data(), data.size()) != data.size()) return std::nullopt;
    return data;
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace catlabel
