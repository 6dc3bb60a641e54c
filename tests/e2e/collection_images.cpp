/*
 * Builds one FAT diskette image with the mtools helpers, then patches its bytes in memory for each
 * copy, so the tools are needed only for the first. The file's name and the serial number are
 * overwritten in place, leaving the length and all other bytes as in the template. The paths come
 * back in index order, ready for manifestFile.
 */
#include "e2e/collection_images.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "support/disk_images.h"
#include "support/host_files.h"

namespace catlabel::e2e {

namespace {

constexpr std::size_t serialOffset = 0x27, blockSize = 512;

void writeSparse(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (std::size_t at = 0; at < bytes.size(); at += blockSize) {
    const std::string_view block = std::string_view(bytes).substr(at, blockSize);
    // A block of zeros is left as a hole, which reads back as zeros.
    if (block.find_first_not_of('\0') != std::string_view::npos)
      if (pwrite(fd, block.data(), block.size(), static_cast<off_t>(at)) < 0) break;
  }
  // Gives the file its full length even when the last blocks were skipped.
  if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) perror("ftruncate");
  close(fd);
}

}  // namespace

std::optional<std::vector<std::string>> makeCollection(const testing::TempDir& temp, int count) {
  if (!testing::imageToolsAvailable()) return std::nullopt;
  const std::optional<testing::FatImage> floppy = testing::makeFloppy(temp, "template.img", 360, "COLLECTION");
  if (!floppy || !testing::copyIn(*floppy, "::/DXXXX.TXT", "one file\r\n")) return std::nullopt;
  const std::string original = testing::readHostFile(floppy->path);
  // A directory entry holds the name padded to 8 + 3 characters, without the dot.
  const std::size_t name = original.find("DXXXX   TXT");
  if (name == std::string::npos) return std::nullopt;
  std::vector<std::string> images;
  for (int index = 0; index < count; ++index) {
    std::string image = original;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    // The index must stay below 10000: a fifth digit would shift every byte after it.
    image.replace(name + 1, 4, digits);
    // Low byte first, counting from 1: index 255 becomes 256, stored as 00 01 00 00.
    for (std::size_t byte = 0; byte < 4; ++byte)
      image[serialOffset + byte] = static_cast<char>((static_cast<unsigned>(index) + 1) >> (8 * byte));
    images.push_back(temp / ("disk" + std::string(digits) + ".img"));
    writeSparse(images.back(), image);
  }
  return images;
}

std::string manifestFile(const testing::TempDir& temp, const std::vector<std::string>& images) {
  std::string lines;
  for (const std::string& image : images) lines += image + '\n';
  return temp.file("manifest.txt", lines);
}

}  // namespace catlabel::e2e
