#pragma once
// Recognising a disk image by its content, never by its name.
#include <memory>
#include <optional>

#include "platform/images/image_bytes.h"
#include "platform/images/image_file_system.h"

namespace catlabel {

// The file system of an image: an ISO 9660 CD image, a FAT volume (a
// diskette), or the first FAT partition of a hard disk's partition table;
// with a partition number, that partition's FAT volume alone. nullptr when
// it is none of these.
std::unique_ptr<ImageFileSystem> mountImage(const ImageBytes& image, std::optional<int> partition = std::nullopt);

}  // namespace catlabel
