#pragma once
// Bounds-checked little-endian numbers from a block of bytes read from a
// file. A field that would run past the end of the block gives nullopt,
// never a stray read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace catlabel {

inline std::optional<std::uint8_t> le8(std::string_view bytes, std::size_t offset) {
  if (offset >= bytes.size()) return std::nullopt;
  return static_cast<std::uint8_t>(bytes[offset]);
}

inline std::optional<std::uint16_t> le16(std::string_view bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset + i])); };
  return static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
}

inline std::optional<std::uint32_t> le32(std::string_view bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

}  // namespace catlabel
