#pragma once
// The bytes of a disk image as its file holds them, or as a container holds
// them: a floppy-archive format (IMD, TeleDisk, CopyQM, CFI, CPC DSK and
// extended DSK, read through libdsk) or a packed file (gzip, xz, or a ZIP
// holding exactly one file, read through libarchive). A container is
// unpacked into a temporary file of bounded size that has no name on disk,
// so nothing is left behind and nothing is unpacked into memory whole.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/images/image_bytes.h"

namespace catlabel {

// The largest image a container may unpack to: floppy archives hold
// diskettes, packed files at most this much.
inline constexpr std::uint64_t maxFloppyArchiveBytes = 16ull << 20;
inline constexpr std::uint64_t maxPackedImageBytes = 4ull << 30;

enum class ImageContainer { none, floppyArchive, packed };

// What the file's first bytes (and, for CFI, which has no signature, its
// name) say it is.
ImageContainer containerOf(const std::string& hostPath, std::string_view firstBytes);

// The image inside the file at hostPath, or the file itself when it is no
// container; nullopt (errno set) when it cannot be opened or unpacked. A
// packed file may hold a floppy archive, which is unpacked in turn.
std::optional<ImageBytes> openImageContents(const std::string& hostPath);

}  // namespace catlabel
