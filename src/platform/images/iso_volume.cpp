#include "platform/images/iso_volume.h"

#include <algorithm>
#include <optional>

#include "platform/images/rock_ridge_names.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"
#include "platform/volume/volume_info.h"
#include "platform/io/control_bytes.h"

namespace catlabel {

namespace {

// Descriptors and directory records are laid out in sectors of this size,
// whatever the logical block size.
constexpr std::uint64_t sectorBytes = 2048;
constexpr std::uint64_t firstDescriptorSector = 16;
constexpr int maxDescriptors = 64;
// Far beyond any real directory; a larger recorded length is damage.
constexpr std::uint64_t maxDirectoryBytes = 32 * 1024 * 1024;
// The buffer directories are read into is kept for the next one up to this
// size; one read for a larger (or damaged) directory goes with it.
constexpr std::size_t keptDirectoryBuffer = 1024 * 1024;

namespace descriptor {
constexpr unsigned char primary = 1;
constexpr unsigned char supplementary = 2;
constexpr unsigned char terminator = 255;
constexpr std::string_view standardIdentifier = "CD001";
}  // namespace descriptor

// Where a volume descriptor keeps its fields.
namespace descriptorField {
constexpr std::size_t type = 0;
constexpr std::size_t standardIdentifier = 1;
constexpr std::size_t volumeIdentifier = 40;
constexpr std::size_t volumeIdentifierLength = 32;
constexpr std::size_t volumeSpaceSize = 80;  // in logical blocks
constexpr std::size_t escapeSequences = 88;  // a supplementary descriptor's character set
constexpr std::size_t escapeSequencesLength = 3;
constexpr std::size_t logicalBlockSize = 128;
constexpr std::size_t rootRecord = 156;
constexpr std::size_t rootRecordLength = 34;
constexpr std::size_t creationDate = 813;  // "YYYYMMDDHHMMSScc" digits, then the zone
constexpr std::size_t creationDateLength = 16;
constexpr std::size_t creationZone = 829;  // in 15-minute steps from GMT
}  // namespace descriptorField

// Where a directory record keeps its fields.
namespace recordField {
constexpr std::size_t length = 0;
constexpr std::size_t extent = 2;
constexpr std::size_t dataLength = 10;
constexpr std::size_t year = 18;  // since 1900; then month, day, hour, minute and second, a byte each
constexpr std::size_t month = 19;
constexpr std::size_t day = 20;
constexpr std::size_t hour = 21;
constexpr std::size_t minute = 22;
constexpr std::size_t second = 23;
constexpr std::size_t flags = 25;
constexpr std::size_t nameLength = 32;
constexpr std::size_t name = 33;
constexpr std::size_t shortestLength = name + 1;  // a one-byte name
}  // namespace recordField

namespace flag {
constexpr std::uint32_t hidden = 0x01;
constexpr std::uint32_t directory = 0x02;
constexpr std::uint32_t associated = 0x04;
constexpr std::uint32_t moreExtents = 0x80;  // the file goes on in the next record of the same name
}  // namespace flag

struct Record {
  std::size_t recordLength = 0;
  std::uint32_t extent = 0;
  std::uint32_t dataLength = 0;
  std::uint32_t flags = 0;
  std::string_view name;  // as recorded
  std::string_view systemUse;  // after the name: Rock Ridge entries, where the image has them
  FileInfo date;
};

bool isSelfOrParent(std::string_view name) { return name.size() == 1 && (name[0] == '\0' || name[0] == '\1'); }

// A recording date as it was written, in the recorder's local time; one
// that holds no real date counts as the earliest a directory entry knows.
FileInfo recordingDate(const ImageFields& record) {
  const std::uint32_t month = record.u8(recordField::month), day = record.u8(recordField::day),
                      hour = record.u8(recordField::hour), minute = record.u8(recordField::minute),
                      second = record.u8(recordField::second);
  const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60 && second < 60;
  FileInfo info;
  setDateTime(info, valid ? 1900 + static_cast<int>(record.u8(recordField::year)) : 0, static_cast<int>(month), static_cast<int>(day),
              static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
  return info;
}

// The record at the start of bytes, or nullopt where none can be: a zero
// length byte (the rest of the sector is empty) or a damaged record.
inline std::optional<Record> recordAt(std::string_view bytes) {
  const ImageFields fields{bytes};
  const std::size_t length = fields.u8(recordField::length);
  const std::size_t nameLength = fields.u8(recordField::nameLength);
  if (length < recordField::shortestLength || length > bytes.size() || recordField::name + nameLength > length ||
      nameLength == 0)
    return std::nullopt;
  Record record;
  record.recordLength = length;
  record.extent = fields.u32(recordField::extent);
  record.dataLength = fields.u32(recordField::dataLength);
  record.flags = fields.u8(recordField::flags);
  record.name = bytes.substr(recordField::name, nameLength);
  // The system use area follows the name, which is padded to an even length.
  const std::size_t systemUseStart = recordField::name + nameLength + (nameLength % 2 == 0 ? 1 : 0);
  if (systemUseStart < length) record.systemUse = bytes.substr(systemUseStart, length - systemUseStart);
  record.date = recordingDate(fields);
  return record;
}

// Records never cross a sector; a sector's records end at a zero length
// byte, and a damaged record ends them too.
template <typename Visit>
void forEachRecord(std::string_view bytes, Visit visit) {
  for (std::size_t sectorStart = 0; sectorStart < bytes.size(); sectorStart += sectorBytes) {
    const std::string_view sector = bytes.substr(sectorStart, sectorBytes);
    for (std::size_t at = 0; at < sector.size();) {
      const std::optional<Record> record = recordAt(sector.substr(at));
      if (!record) break;
      visit(*record);
      at += record->recordLength;
    }
  }
}

// Joliet names are UCS-2, big-endian; surrogate pairs are joined.
std::string utf8FromUcs2(std::string_view bytes) {
  auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]));
  };
  // Nearly every name is ASCII: its units' low bytes, as they are, copied
  // in one pass until a unit is not.
  const std::size_t units = bytes.size() / 2;
  const char* const in = bytes.data();
  std::string text(units, '\0');
  char* const out = text.data();
  std::size_t ascii = 0;
  for (; ascii < units && in[2 * ascii] == 0 && static_cast<unsigned char>(in[2 * ascii + 1]) < 0x80; ++ascii)
    out[ascii] = in[2 * ascii + 1];
  text.resize(ascii);
  std::size_t i = 2 * ascii;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t code = unit(i);
    if (code >= 0xD800 && code < 0xE000) {
      const bool paired = code < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000;
      code = paired ? 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00) : 0xFFFD;
      if (paired) i += 2;
    }
    text += utf8Encode(code);
  }
  return text;
}

bool isJoliet(std::string_view volumeDescriptor) {
  const std::string_view escape =
      volumeDescriptor.substr(descriptorField::escapeSequences, descriptorField::escapeSequencesLength);
  return escape == "%/@" || escape == "%/C" || escape == "%/E";
}

// The volume identifier as an 11-character label: what DOS showed of a CD.
std::string labelOf(std::string_view identifier) {
  std::string label(identifier.substr(0, identifier.find_last_not_of(std::string_view(" \0", 2)) + 1).substr(0, 11));
  if (label.empty()) return {};
  for (char& c : label)
    if (c < 32 || c > 126) c = '_';
  label.resize(11, ' ');
  return label;
}

std::optional<Record> rootRecordOf(std::string_view volumeDescriptor) {
  return recordAt(volumeDescriptor.substr(descriptorField::rootRecord, descriptorField::rootRecordLength));
}

// Rock Ridge marks a tree by an SP entry at the start of its root's "." record.
bool marksRockRidge(std::string_view selfSystemUse) {
  return selfSystemUse.size() >= 7 && selfSystemUse.substr(0, 2) == "SP" && static_cast<unsigned char>(selfSystemUse[4]) == 0xBE &&
         static_cast<unsigned char>(selfSystemUse[5]) == 0xEF;
}

// The system use area of a directory's first record, its "." record.
std::string_view selfSystemUse(std::string_view directoryBytes) {
  const std::optional<Record> self = recordAt(directoryBytes.substr(0, std::min<std::size_t>(directoryBytes.size(), sectorBytes)));
  return self && isSelfOrParent(self->name) ? self->systemUse : std::string_view{};
}

ImageEntry directoryEntry(const Record& record, std::uint32_t blockSize) {
  ImageEntry entry;
  entry.directory = true;
  entry.location = record.extent;
  entry.extent = {std::uint64_t{record.extent} * blockSize, record.dataLength};
  return entry;
}

// Entries whose name is nothing but a version or a dot are left out, with
// their alternate names.
void dropUnnamed(std::vector<ImageEntry>& entries, std::vector<std::string>& alternateNames) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].longName.empty()) continue;
    if (kept != i) {
      entries[kept] = std::move(entries[i]);
      if (i < alternateNames.size()) alternateNames[kept] = std::move(alternateNames[i]);
    }
    ++kept;
  }
  entries.resize(kept);
  if (!alternateNames.empty()) alternateNames.resize(kept);
}

}  // namespace

std::unique_ptr<IsoFileSystem> IsoFileSystem::open(const ImageBytes& image) {
  std::string primary, joliet;
  for (int index = 0; index < maxDescriptors; ++index) {
    std::string volumeDescriptor = image.read((firstDescriptorSector + index) * sectorBytes, sectorBytes);
    if (volumeDescriptor.size() < sectorBytes ||
        volumeDescriptor.compare(descriptorField::standardIdentifier, descriptor::standardIdentifier.size(),
                                 descriptor::standardIdentifier) != 0)
      break;
    const auto type = static_cast<unsigned char>(volumeDescriptor[descriptorField::type]);
    if (type == descriptor::terminator) break;
    if (type == descriptor::primary && primary.empty()) primary = std::move(volumeDescriptor);
    else if (type == descriptor::supplementary && joliet.empty() && isJoliet(volumeDescriptor)) joliet = std::move(volumeDescriptor);
  }
  if (primary.empty()) return nullptr;
  const ImageFields fields{primary};
  std::uint32_t blockSize = fields.u16(descriptorField::logicalBlockSize);
  if (blockSize != 512 && blockSize != 1024 && blockSize != 2048) blockSize = 2048;
  // The Joliet tree when its root record can be read, else the primary one.
  std::optional<Record> root = joliet.empty() ? std::nullopt : rootRecordOf(joliet);
  const bool useJoliet = root.has_value();
  if (!root) root = rootRecordOf(primary);
  if (!root) return nullptr;
  std::unique_ptr<IsoFileSystem> iso(new IsoFileSystem(image, blockSize, useJoliet));
  iso->root_ = directoryEntry(*root, blockSize);
  if (useJoliet) {
    if (const std::optional<Record> primaryRoot = rootRecordOf(primary)) {
      const ImageExtent extent = directoryEntry(*primaryRoot, blockSize).extent;
      if (marksRockRidge(selfSystemUse(image.read(extent.offset, sectorBytes)))) iso->rockRidgeFolders_[iso->root_.location] = extent;
    }
  }
  iso->volumeBytes_ = std::uint64_t{fields.u32(descriptorField::volumeSpaceSize)} * blockSize;
  iso->label_ = labelOf(fields.text(descriptorField::volumeIdentifier, descriptorField::volumeIdentifierLength));
  iso->volumeId_ = controlBytesReplaced(std::string(trimTrailingBlanks(
      fields.text(descriptorField::volumeIdentifier, descriptorField::volumeIdentifierLength))));
  iso->creationDate_ =
      controlBytesReplaced(std::string(fields.text(descriptorField::creationDate, descriptorField::creationDateLength))) +
      "/" + std::to_string(fields.u8(descriptorField::creationZone));
  return iso;
}

// The name without its version (";1") and without the dot that a level 1
// name without an extension ends in.
std::string IsoFileSystem::nameOf(std::string_view recorded) const {
  std::string name = joliet_ ? utf8FromUcs2(recorded) : std::string(recorded);
  if (const std::size_t version = name.rfind(';'); version != std::string::npos) name.erase(version);
  if (!name.empty() && name.back() == '.') name.pop_back();
  return name;
}

ImageListing IsoFileSystem::list(const ImageEntry& directory) {
  std::vector<ImageEntry> entries;
  // The Rock Ridge names of the entries, where the tree or its paired
  // primary tree has them; empty where neither has.
  std::vector<std::string> rockRidge;
  std::string_view lastRecorded;
  bool continued = false;
  forEachRecord(directoryBytes(directory.extent), [&](const Record& record) {
    if (isSelfOrParent(record.name) || (record.flags & flag::associated)) return;
    const ImageExtent extent{std::uint64_t{record.extent} * blockSize_, record.dataLength};
    if (continued && lastRecorded == record.name) {
      entries.back().laterExtents.push_back(extent);
    } else {
      ImageEntry& entry = entries.emplace_back();
      entry.directory = (record.flags & flag::directory) != 0;
      entry.attributes = (record.flags & flag::hidden) != 0 ? dosAttribute::hidden : 0;
      entry.info = record.date;
      entry.location = record.extent;
      entry.extent = extent;
      entry.longName = nameOf(record.name);  // the tree's own name, until a Rock Ridge one is found
      lastRecorded = record.name;
      if (!joliet_) rockRidge.push_back(rockRidgeName(record.systemUse, readContinuation()));
    }
    continued = (record.flags & flag::moreExtents) != 0;
  });
  dropUnnamed(entries, rockRidge);

  // Every name takes the 8.3 name that a host file of that name would: a
  // level 1 name stays as it is.
  std::vector<std::string_view> names;
  names.reserve(entries.size());
  for (const ImageEntry& entry : entries) names.push_back(entry.longName);
  std::vector<std::string> shortNames = shortNamesFor(names);
  if (joliet_) takeRockRidgeNames(directory, entries, rockRidge);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    ImageEntry& entry = entries[k];
    entry.name = std::move(shortNames[k]);
    // Rock Ridge first, as Linux mounts the image; else the tree's own name.
    if (k < rockRidge.size() && !rockRidge[k].empty()) entry.longName = std::move(rockRidge[k]);
    entry.info.size = entry.directory ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(entry.dataLength(), 0xFFFFFFFFu));
  }
  if (directoryBuffer_.size() > keptDirectoryBuffer) std::vector<char>().swap(directoryBuffer_);
  return ImageListing(std::move(entries));
}

// A directory's bytes, read in one go into a buffer kept for the next one.
std::string_view IsoFileSystem::directoryBytes(const ImageExtent& extent) {
  const std::uint64_t inImage = extent.offset < image_.size() ? image_.size() - extent.offset : 0;
  const auto wanted = static_cast<std::size_t>(std::min({extent.length, maxDirectoryBytes, inImage}));
  if (directoryBuffer_.size() < wanted) directoryBuffer_.resize(wanted);
  return {directoryBuffer_.data(), image_.readAt(extent.offset, directoryBuffer_.data(), wanted)};
}

std::vector<PrimaryEntry> IsoFileSystem::primaryEntriesIn(const ImageExtent& directory) const {
  std::vector<PrimaryEntry> entries;
  bool continued = false;
  const std::string bytes = image_.read(directory.offset, static_cast<std::size_t>(std::min(directory.length, maxDirectoryBytes)));
  forEachRecord(bytes, [&](const Record& record) {
    if (!continued && !isSelfOrParent(record.name))
      entries.push_back({record.extent, record.dataLength, (record.flags & flag::directory) != 0,
                         rockRidgeName(record.systemUse, readContinuation())});
    continued = (record.flags & flag::moreExtents) != 0;
  });
  return entries;
}

void IsoFileSystem::takeRockRidgeNames(const ImageEntry& directory, const std::vector<ImageEntry>& entries,
                                       std::vector<std::string>& rockRidge) {
  const auto paired = rockRidgeFolders_.find(directory.location);
  if (paired == rockRidgeFolders_.end()) return;
  const std::vector<PrimaryEntry> primaries = primaryEntriesIn(paired->second);
  rockRidge.resize(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const ImageEntry& entry = entries[k];
    const std::size_t match = pairedPrimaryEntry(primaries, entry.directory, static_cast<std::uint32_t>(entry.location), entry.longName);
    if (match == noPrimaryEntry) continue;
    rockRidge[k] = primaries[match].rockRidgeName;
    if (entry.directory)
      rockRidgeFolders_[entry.location] = {std::uint64_t{primaries[match].extent} * blockSize_, primaries[match].dataLength};
  }
}

ContinuationRead IsoFileSystem::readContinuation() const {
  return [this](std::uint32_t block, std::uint32_t offset, std::uint32_t length) {
    return image_.read(std::uint64_t{block} * blockSize_ + offset, length);
  };
}

ImageRuns IsoFileSystem::dataOf(const ImageEntry& file) { return ImageRuns(image_, file.extents(), file.dataLength()); }

FreeSpace IsoFileSystem::freeSpace() { return freeSpaceFrom(volumeBytes_, 0); }

VolumeIdentity IsoFileSystem::volumeIdentity() {
  VolumeIdentity identity;
  identity.kind = VolumeKind::iso;
  identity.volumeId = volumeId_;
  identity.creationDate = creationDate_;
  return identity;
}

}  // namespace catlabel
