/*
 * Rebuilds a long file name from directory entries that store it back to front. The caller passes
 * each piece to addPiece in directory order, then the short entry to takeFor, which gives the name
 * or an empty string and clears the state. The expected number and the checksum tie one piece to
 * the next; a break in either discards what was gathered.
 */
#include "platform/images/vfat_long_names.h"

#include <array>

#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

constexpr std::uint8_t lastPieceFlag = 0x40;
constexpr std::uint8_t sequenceMask = 0x1F;
constexpr int maxPieces = 20;  // 255 characters
// Where a piece's 13 characters are, two bytes each.
constexpr std::array<std::size_t, 13> characterOffsets{1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};

char16_t unitAt(std::string_view raw, std::size_t offset) {
  return static_cast<char16_t>(static_cast<unsigned char>(raw[offset]) |
                               (static_cast<unsigned char>(raw[offset + 1]) << 8));
}

// The piece's characters up to its terminating 0.
std::u16string pieceCharacters(std::string_view raw) {
  std::u16string units;
  for (std::size_t offset : characterOffsets) {
    const char16_t unit = unitAt(raw, offset);
    if (unit == 0) break;
    units += unit;
  }
  return units;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 as UTF-8; a surrogate without its pair becomes "_".
std::string utf8Of(const std::u16string& units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char16_t unit = units[at];
    if (isHighSurrogate(unit) && at + 1 < units.size() && isLowSurrogate(units[at + 1])) {
      text += utf8Encode(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[++at]} - 0xDC00));
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      text += '_';
    } else {
      text += utf8Encode(unit);
    }
  }
  return text;
}

}  // namespace

std::uint8_t shortNameChecksum(std::string_view shortName) {
  std::uint8_t sum = 0;
  // Each step rotates the sum right by one bit and adds the next byte, modulo 256: a sum of 0x03
  // and a byte of 0x41 give 0x81 + 0x41 = 0xC2.
  for (std::size_t at = 0; at < 11 && at < shortName.size(); ++at)
    sum = static_cast<std::uint8_t>(((sum & 1) << 7) + (sum >> 1) + static_cast<unsigned char>(shortName[at]));
  return sum;
}

void VfatLongName::reset() {
  units_.clear();
  expected_ = 0;
  complete_ = false;
}

void VfatLongName::addPiece(std::string_view raw) {
  const auto order = static_cast<std::uint8_t>(raw[0]);
  const int sequence = order & sequenceMask;
  const auto checksum = static_cast<std::uint8_t>(raw[13]);
  if (order & lastPieceFlag) {
    reset();  // a new name begins; any pieces before it were orphans
    // expected_ is still 0 after this return, so the pieces that follow are dropped too, until
    // another last piece comes.
    if (sequence == 0 || sequence > maxPieces) return;
    checksum_ = checksum;
  } else if (expected_ == 0 || sequence != expected_ || checksum != checksum_ || complete_) {
    reset();
    return;
  }
  // Pieces come last first, so each goes in front. For a 20-character name, 0x42 brings characters
  // 14 to 20 and makes 1 the expected number; 0x01 then puts 1 to 13 before them and completes the
  // name.
  units_.insert(0, pieceCharacters(raw));
  expected_ = sequence - 1;
  complete_ = sequence == 1;
}

std::string VfatLongName::takeFor(std::string_view shortEntry) {
  const bool matches = complete_ && shortNameChecksum(shortEntry.substr(0, 11)) == checksum_ && !units_.empty();
  std::string name = matches ? utf8Of(units_) : std::string{};
  reset();
  return name;
}

}  // namespace catlabel
