/*
 * Builds the text key of a disk from its volume's kind and two marks that suit that kind. A FAT or
 * ISO volume with neither mark, or a volume of unknown kind, falls back to its source.
 */
#include "store/disk_identity.h"

namespace catlabel {

namespace {

std::string keyOf(std::string_view kind, const std::string& first, const std::string& second) {
  return std::string(kind) + ":" + first + ":" + second;
}

std::string sourceKey(const VolumeIdentity& identity) { return keyOf("source", identity.source, {}); }

}  // namespace

std::string diskIdentityKey(const VolumeIdentity& identity) {
  switch (identity.kind) {
    case VolumeKind::fat:
      // One mark is enough: a serial number without a label gives "fat:SERIAL:".
      if (identity.serialNumber.empty() && identity.label.empty()) return sourceKey(identity);
      return keyOf("fat", identity.serialNumber, identity.label);
    case VolumeKind::iso:
      if (identity.volumeId.empty() && identity.creationDate.empty()) return sourceKey(identity);
      return keyOf("iso", identity.volumeId, identity.creationDate);
    case VolumeKind::host: return keyOf("host", identity.fileSystemUuid, identity.folderPath);
    case VolumeKind::unknown: break;
  }
  return sourceKey(identity);
}

}  // namespace catlabel
