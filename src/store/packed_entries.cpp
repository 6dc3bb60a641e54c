/*
 * Packs entries one after another into a string and reads them back in turn. appendPackedEntry and
 * PackedEntryReader::next must agree on the order of the fields, as nothing in the blob names them
 * or marks where an entry ends.
 */
#include "store/packed_entries.h"

#include "store/store_error.h"

namespace catlabel {

namespace {

// Flags, attributes, then numbers seven bits a byte, low bits first; each
// name as its length and its bytes.
constexpr std::uint8_t memberFlag = 1, longNameFlag = 2;

// 300 becomes the bytes AC 02: its low seven bits, 2C, with the high bit set because more follows,
// then 2.
void appendNumber(std::string& packed, std::uint64_t value) {
  while (value >= 0x80) {
    packed += static_cast<char>((value & 0x7F) | 0x80);
    value >>= 7;
  }
  packed += static_cast<char>(value);
}

void appendBytes(std::string& packed, std::string_view text) {
  appendNumber(packed, text.size());
  packed += text;
}

[[noreturn]] void damaged() { throw DamagedEntries("a folder's entries are cut short"); }

}  // namespace

void appendPackedEntry(std::string& packed, const PackedEntry& entry) {
  // A long name equal to the short one is left out, and the reader gives it back as empty.
  const bool ownLongName = !entry.longName.empty() && entry.longName != entry.shortName;
  packed += static_cast<char>((entry.member ? memberFlag : 0) | (ownLongName ? longNameFlag : 0));
  packed += static_cast<char>(entry.attributes);
  appendNumber(packed, entry.size);
  appendNumber(packed, static_cast<std::uint64_t>(entry.modified));
  appendBytes(packed, entry.shortName);
  if (ownLongName) appendBytes(packed, entry.longName);
}

bool PackedEntryReader::next(PackedEntry& entry) {
  // A blob may end between two entries; an end inside one is damage.
  if (rest_.empty()) return false;
  if (rest_.size() < 2) damaged();
  const auto flags = static_cast<std::uint8_t>(rest_[0]);
  entry.attributes = static_cast<std::uint8_t>(rest_[1]);
  rest_.remove_prefix(2);
  entry.member = (flags & memberFlag) != 0;
  entry.size = number();
  entry.modified = static_cast<std::int64_t>(number());
  entry.shortName = bytes();
  entry.longName = (flags & longNameFlag) != 0 ? bytes() : std::string_view{};
  return true;
}

std::uint64_t PackedEntryReader::number() {
  std::uint64_t value = 0;
  // Ten bytes are enough for 64 bits; a tenth that still asks for more is damage.
  for (int shift = 0; shift < 64; shift += 7) {
    if (rest_.empty()) damaged();
    const auto byte = static_cast<std::uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  damaged();
}

std::string_view PackedEntryReader::bytes() {
  const std::uint64_t length = number();
  // Checked first, as substr would quietly return less than the length claims.
  if (length > rest_.size()) damaged();
  const std::string_view text = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return text;
}

}  // namespace catlabel
