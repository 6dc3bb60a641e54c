#include "platform/images/fat_volume.h"

#include <algorithm>

#include "platform/images/vfat_long_names.h"
#include "platform/io/control_bytes.h"
#include "platform/io/cp437.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/volume_info.h"

namespace catlabel {

namespace {

constexpr std::size_t entryBytes = 32;
// The most entries a FAT directory may hold; a chain beyond it is damage.
constexpr std::uint64_t maxDirectoryBytes = 65536 * entryBytes;
constexpr unsigned char endMark = 0x00;
constexpr unsigned char deletedMark = 0xE5;
constexpr unsigned char storedE5 = 0x05;  // a name that starts with byte E5 keeps 05 there

// Where a 32-byte directory entry keeps its fields.
namespace field {
constexpr std::size_t name = 0;  // 8 and 3 characters, padded with blanks
constexpr std::size_t nameLength = 11;
constexpr std::size_t attributes = 11;
constexpr std::size_t clusterHigh = 20;  // FAT32 only
constexpr std::size_t time = 22;
constexpr std::size_t date = 24;
constexpr std::size_t clusterLow = 26;
constexpr std::size_t size = 28;
}  // namespace field

// Beside the file attributes that every volume has (dosAttribute), those
// that only a FAT directory entry carries.
namespace attribute {
constexpr std::uint32_t label = 0x08;
constexpr std::uint32_t directory = 0x10;
constexpr std::uint32_t longNamePart = 0x0F;  // all four low bits: a piece of a long name
}  // namespace attribute

bool isLongNamePart(std::uint32_t attributes) { return (attributes & 0x3F) == attribute::longNamePart; }

bool isSelfOrParent(std::string_view raw) {
  const std::string_view name = raw.substr(field::name, field::nameLength);
  return name == ".          " || name == "..         ";
}

// A byte that no DOS name holds becomes "_": it would end up as a control
// code in a listing, or split a drive path.
char nameCharacter(char c) {
  static constexpr std::string_view forbidden = "\"*+,./:;<=>?[\\]|";
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || forbidden.find(c) != std::string_view::npos ? '_' : c;
}

std::string namePart(std::string_view raw) {
  std::string part(raw.substr(0, raw.find_last_not_of(' ') + 1));
  std::transform(part.begin(), part.end(), part.begin(), nameCharacter);
  return part;
}

std::string storedName(std::string_view raw) {
  std::string name(raw.substr(field::name, field::nameLength));
  if (!name.empty() && static_cast<unsigned char>(name[0]) == storedE5) name[0] = static_cast<char>(deletedMark);
  return name;
}

// Windows NT and Linux keep the letter case of a short name that is all
// lower case in its base or its extension in two flags of byte 12, rather
// than in a long name: the name in that case, or empty without the flags.
std::string caseFlaggedName(std::string_view raw, const std::string& shortName) {
  constexpr unsigned lowerBase = 0x08, lowerExtension = 0x10;
  const unsigned flags = static_cast<unsigned char>(raw[12]);
  if ((flags & (lowerBase | lowerExtension)) == 0) return {};
  std::string name = shortName;
  const std::size_t dot = name.find('.');
  for (std::size_t at = 0; at < name.size(); ++at) {
    const bool lower = at < dot ? (flags & lowerBase) != 0 : (flags & lowerExtension) != 0;
    if (lower && name[at] >= 'A' && name[at] <= 'Z') name[at] = static_cast<char>(name[at] - 'A' + 'a');
  }
  return name;
}

// Calls visit with each entry in use, up to the end mark: deleted entries
// and the pieces of long names are passed over, so the 8.3 names stay.
template <typename Visit>
void forEachEntry(std::string_view entries, Visit visit) {
  for (std::size_t at = 0; at + entryBytes <= entries.size(); at += entryBytes) {
    const std::string_view raw = entries.substr(at, entryBytes);
    const auto first = static_cast<unsigned char>(raw[0]);
    if (first == endMark) break;
    if (first == deletedMark || isLongNamePart(static_cast<unsigned char>(raw[field::attributes]))) continue;
    visit(raw);
  }
}

// The same, each entry with its VFAT long name (raw UTF-8), or empty where
// it has none or its pieces do not hold together.
template <typename Visit>
void forEachEntryWithLongName(std::string_view entries, Visit visit) {
  VfatLongName longName;
  for (std::size_t at = 0; at + entryBytes <= entries.size(); at += entryBytes) {
    const std::string_view raw = entries.substr(at, entryBytes);
    const auto first = static_cast<unsigned char>(raw[0]);
    if (first == endMark) break;
    if (first == deletedMark)
      longName.reset();
    else if (isLongNamePart(static_cast<unsigned char>(raw[11])))
      longName.addPiece(raw);
    else
      visit(raw, longName.takeFor(raw));
  }
}

}  // namespace

std::unique_ptr<FatFileSystem> FatFileSystem::open(const ImageBytes& volume) {
  const std::optional<FatGeometry> geometry = readFatBootSector(volume.read(0, 512));
  if (!geometry) return nullptr;
  return std::make_unique<FatFileSystem>(volume, *geometry);
}

FatFileSystem::FatFileSystem(ImageBytes volume, const FatGeometry& geometry)
    : volume_(volume), geometry_(geometry), fat_(std::move(volume), geometry) {}

ImageEntry FatFileSystem::root() {
  ImageEntry root;
  root.directory = true;
  root.location = 0;  // as the ".." entries of its sub-directories name it
  return root;
}

ImageEntry FatFileSystem::entryFrom(std::string_view raw) const {
  const ImageFields fields{raw};
  const std::string stored = storedName(raw);
  ImageEntry entry;
  const std::string base = namePart(std::string_view(stored).substr(0, 8));
  const std::string extension = namePart(std::string_view(stored).substr(8, 3));
  if (!base.empty()) entry.name = extension.empty() ? base : base + "." + extension;
  const std::uint32_t attributes = fields.u8(field::attributes);
  entry.directory = (attributes & attribute::directory) != 0;
  entry.attributes = static_cast<std::uint8_t>(
      attributes & (dosAttribute::readOnly | dosAttribute::hidden | dosAttribute::system | dosAttribute::archive));
  unpackDate(static_cast<std::uint16_t>(fields.u16(field::date)), entry.info);
  unpackTime(static_cast<std::uint16_t>(fields.u16(field::time)), entry.info);
  entry.info.size = entry.directory ? 0 : fields.u32(field::size);
  std::uint32_t cluster = fields.u16(field::clusterLow);
  if (geometry_.type == FatType::fat32) cluster |= fields.u16(field::clusterHigh) << 16;
  if (entry.directory && geometry_.type == FatType::fat32 && cluster == geometry_.rootCluster) cluster = 0;
  entry.location = cluster;
  return entry;
}

std::vector<ImageExtent> FatFileSystem::runsOf(const std::vector<std::uint32_t>& clusters) const {
  std::vector<ImageExtent> runs;
  for (std::uint32_t cluster : clusters) {
    const std::uint64_t offset = geometry_.dataOffset + std::uint64_t{cluster - 2} * geometry_.clusterBytes;
    if (!runs.empty() && runs.back().offset + runs.back().length == offset)
      runs.back().length += geometry_.clusterBytes;
    else
      runs.push_back({offset, geometry_.clusterBytes});
  }
  return runs;
}

std::string FatFileSystem::entriesOf(const ImageEntry& directory) {
  if (directory.location == 0 && geometry_.type != FatType::fat32)
    return volume_.read(geometry_.rootOffset, static_cast<std::size_t>(std::min(geometry_.rootBytes, maxDirectoryBytes)));
  const std::uint32_t first = directory.location == 0 ? geometry_.rootCluster : static_cast<std::uint32_t>(directory.location);
  const std::uint64_t maxClusters = (maxDirectoryBytes + geometry_.clusterBytes - 1) / geometry_.clusterBytes;
  const ImageRuns runs(volume_, runsOf(fat_.chain(first, maxClusters)), maxDirectoryBytes);
  std::string bytes(static_cast<std::size_t>(runs.length()), '\0');
  bytes.resize(runs.readAt(0, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
  return bytes;
}

ImageListing FatFileSystem::list(const ImageEntry& directory) {
  ImageListing listing;
  forEachEntryWithLongName(entriesOf(directory), [&](std::string_view raw, std::string longName) {
    if ((ImageFields{raw}.u8(field::attributes) & attribute::label) || isSelfOrParent(raw)) return;
    ImageEntry entry = entryFrom(raw);
    entry.longName = longName.empty() ? caseFlaggedName(raw, entry.name) : std::move(longName);
    if (!entry.name.empty()) listing.add(std::move(entry));
  });
  return listing;
}

ImageRuns FatFileSystem::dataOf(const ImageEntry& file) {
  const std::uint64_t size = file.info.size;
  const std::uint64_t clusters = (size + geometry_.clusterBytes - 1) / geometry_.clusterBytes;
  return ImageRuns(volume_, runsOf(fat_.chain(static_cast<std::uint32_t>(file.location), clusters)), size);
}

FreeSpace FatFileSystem::freeSpace() {
  const std::uint32_t free = fat_.freeClusters();
  const std::uint32_t total = geometry_.clusterCount;
  if (total <= 0xFFFF && geometry_.sectorsPerCluster <= 0xFFFF)
    return FreeSpace{static_cast<std::uint16_t>(geometry_.bytesPerSector),
                     static_cast<std::uint16_t>(geometry_.sectorsPerCluster), static_cast<std::uint16_t>(free),
                     static_cast<std::uint16_t>(total)};
  return freeSpaceFrom(std::uint64_t{total} * geometry_.clusterBytes, std::uint64_t{free} * geometry_.clusterBytes);
}

std::string FatFileSystem::volumeLabel() {
  if (label_) return *label_;
  std::string label;
  forEachEntry(entriesOf(root()), [&](std::string_view raw) {
    if (label.empty() && (ImageFields{raw}.u8(field::attributes) & attribute::label)) label = controlBytesReplaced(storedName(raw));
  });
  label_ = label.empty() ? geometry_.bootLabel : label;
  return *label_;
}

VolumeIdentity FatFileSystem::volumeIdentity() {
  VolumeIdentity identity;
  identity.kind = VolumeKind::fat;
  identity.serialNumber = geometry_.serialNumber;
  identity.label = std::string(trimTrailingBlanks(volumeLabel()));
  return identity;
}

}  // namespace catlabel
