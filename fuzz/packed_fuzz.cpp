// The packed-kind reader (7Z, RAR, CAB, tar and its compressed forms, told
// apart by their content) on any bytes.
#include <cstdlib>
#include <string>

#include "catalog/archive_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace catlabel;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ArchiveReader reader([&](std::string_view) { return std::make_unique<MemoryByteSource>(bytes); });
  if (reader.openArchive("FUZZ.TAR") != ArchiveStatus::ok) return 0;
  const auto nameLimit = static_cast<std::size_t>(maxMemberNameLength(ArchiveKind::packed));
  std::string name;
  FileInfo info;
  // A compressed tar can hold far more headers than it has bytes, so only
  // the name bound is checked; the list must still end by itself.
  while (reader.nextMember(name, info) == ArchiveStatus::ok)
    if (name.size() > nameLimit) std::abort();
  if (reader.isOpen()) std::abort();
  return 0;
}
