#pragma once
// VFAT long names in a FAT directory: the pieces stored in the entries just
// before a short entry, last piece first, each holding 13 UCS-2 characters.
// A name counts only when its pieces run unbroken from the last down to the
// first and all carry the checksum of the short entry's 11 name bytes;
// orphaned or damaged pieces are dropped, and the short name stands.
#include <cstdint>
#include <string>
#include <string_view>

namespace catlabel {

// The checksum of a short entry's 11 name bytes, as each piece records it.
std::uint8_t shortNameChecksum(std::string_view shortName);

class VfatLongName {
 public:
  // A long-name entry (32 bytes) of the directory, in directory order.
  void addPiece(std::string_view raw);
  // The long name (UTF-8, raw) of the short entry that follows the pieces,
  // or empty; the pieces are used up either way.
  std::string takeFor(std::string_view shortEntry);
  // Drops the pieces gathered: a deleted or other entry came between.
  void reset();

 private:
  std::u16string units_;  // the pieces' characters, in name order
  int expected_ = 0;      // the sequence number the next piece must have; 0: none pending
  std::uint8_t checksum_ = 0;
  bool complete_ = false;  // the piece numbered 1 has come
};

}  // namespace catlabel
