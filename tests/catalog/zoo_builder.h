#pragma once
// ZOO archives built byte by byte (no ZOO archiver is packaged): the archive
// header, then each directory entry followed by its data, chained by offsets.
#include <cstdint>
#include <string>
#include <vector>

namespace catlabel::archive_testing {

struct ZooMember {
  std::string name;  // at most 19 bytes, NUL-terminated in the entry
  std::uint32_t size;
  // With either, the entry goes on with a variable part that holds them.
  std::string longName = {};
  std::string folder = {};
};

struct BuiltZoo {
  std::string bytes;
  std::vector<std::size_t> entryAt;
};

// Every member gets the fixture stamp; the last entry's next offset is 0.
BuiltZoo buildZoo(const std::vector<ZooMember>& members, std::size_t dataLength = 16);

void patch16(std::string& bytes, std::size_t at, std::uint16_t value);
void patch32(std::string& bytes, std::size_t at, std::uint32_t value);

inline constexpr std::uint16_t fixtureDate = (1994 - 1980) << 9 | 3 << 5 | 5;
inline constexpr std::uint16_t fixtureTime = 13 << 11 | 47 << 5 | 22 / 2;

}  // namespace catlabel::archive_testing
