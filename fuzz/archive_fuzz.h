#pragma once
// What each archive harness does: the input as the file of one archive kind,
// opened through the archive reader and read to the last member.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "catalog/archive_reader.h"

namespace catlabel::fuzzing {

// Aborts, so that the fuzzer keeps the input, when the member list does not
// end on its own or a name is longer than the kind gives. Every member comes
// from a later position than the one before it, so a list can never hold
// more members than the archive has bytes.
inline int readWholeArchive(std::string_view fileName, const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ArchiveReader reader([&](std::string_view) { return std::make_unique<MemoryByteSource>(bytes); });
  if (reader.openArchive(fileName) != ArchiveStatus::ok) return 0;
  const auto nameLimit = static_cast<std::size_t>(maxMemberNameLength(*archiveKindFor(fileName)));
  std::string name;
  FileInfo info;
  for (std::size_t members = 0; reader.nextMember(name, info) == ArchiveStatus::ok; ++members)
    if (members >= size || name.size() > nameLimit) std::abort();
  if (reader.isOpen()) std::abort();  // a list that ended must have closed the archive
  return 0;
}

}  // namespace catlabel::fuzzing
