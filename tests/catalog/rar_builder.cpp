#include "catalog/rar_builder.h"

#include <cstdint>

namespace catlabel::archive_testing {
namespace {

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Little-endian, in as many bytes as the field has (zeros past the value).
void put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i, value >>= 8) out += static_cast<char>(value & 0xFF);
}

// A block: its header CRC (the low half of the CRC-32 of the rest of the
// header), then the header from its type byte on.
std::string block(const std::string& header) {
  std::string out;
  put(out, crc32(header) & 0xFFFF, 2);
  return out + header;
}

// 1994-03-05 13:47:22 as a DOS date and time.
constexpr std::uint32_t fixtureDosStamp = ((1994u - 1980u) << 25) | (3u << 21) | (5u << 16) | (13u << 11) | (47u << 5) | 11u;

}  // namespace

std::string buildRar(const std::vector<RarMember>& members) {
  std::string out = std::string("Rar!\x1A\x07\x00", 7);
  std::string archiveHeader;
  put(archiveHeader, 0x73, 1);  // archive header
  put(archiveHeader, 0, 2);     // flags
  put(archiveHeader, 13, 2);    // header size
  put(archiveHeader, 0, 6);     // reserved
  out += block(archiveHeader);
  for (const auto& member : members) {
    std::string header;
    put(header, 0x74, 1);                                              // file header
    put(header, 0x8000, 2);                                            // flags: a data area follows
    put(header, static_cast<std::uint32_t>(32 + member.name.size()), 2);  // header size
    put(header, static_cast<std::uint32_t>(member.bytes.size()), 4);      // packed size
    put(header, static_cast<std::uint32_t>(member.bytes.size()), 4);      // unpacked size
    put(header, 0, 1);                                                 // made on DOS
    put(header, crc32(member.bytes), 4);
    put(header, fixtureDosStamp, 4);
    put(header, 20, 1);    // version needed: 2.0
    put(header, 0x30, 1);  // method: stored
    put(header, static_cast<std::uint32_t>(member.name.size()), 2);
    put(header, 0x20, 4);  // attributes: archive
    header += member.name;
    out += block(header) + member.bytes;
  }
  return out + std::string("\xC4\x3D\x7B\x00\x40\x07\x00", 7);  // end of archive
}

}  // namespace catlabel::archive_testing
