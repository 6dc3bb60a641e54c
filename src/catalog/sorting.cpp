#include "catalog/sorting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <utility>

#include "core/number_format.h"

namespace catlabel {

namespace {

constexpr std::size_t nameFieldWidth = 12;
constexpr std::size_t positionWidth = 8;

void appendRightAligned(std::string& key, std::string_view digits, std::size_t width) {
  if (digits.size() < width) key.append(width - digits.size(), ' ');
  key += digits;
}

void appendNumber(std::string& key, unsigned long long number, std::size_t width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  appendRightAligned(key, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

// The name field padded to its 12 characters; the base is what comes before
// the first dot, and the extension the three characters after it (padded).
// A name without a dot has no extension.
struct NameSplit {
  std::string_view base;
  std::string_view extension;
  bool hasDot = false;
};

NameSplit split(std::string_view nameField, char (&field)[nameFieldWidth]) {
  nameField = nameField.substr(0, nameFieldWidth);
  std::fill(std::copy(nameField.begin(), nameField.end(), field), field + nameFieldWidth, ' ');
  const std::string_view padded(field, nameFieldWidth);
  const std::size_t dot = padded.find('.');
  if (dot == std::string_view::npos) return {padded, {}, false};
  return {padded.substr(0, dot), padded.substr(dot + 1, 3), true};
}

// The name part's eleven bytes: name then extension, or extension first.
using NamePartBytes = std::array<char, 11>;

NamePartBytes namePartBytes(std::string_view nameField, bool extensionFirst) {
  char field[nameFieldWidth];
  const NameSplit name = split(nameField, field);
  NamePartBytes bytes;
  bytes.fill(' ');
  if (!name.hasDot) {
    const std::string_view base = name.base.substr(0, extensionFirst ? 8 : 11);
    std::copy(base.begin(), base.end(), bytes.begin() + (extensionFirst ? 3 : 0));
    return bytes;
  }
  const std::string_view base = name.base.substr(0, 8), extension = name.extension.substr(0, 3);
  std::copy(base.begin(), base.end(), bytes.begin() + (extensionFirst ? 3 : 0));
  std::copy(extension.begin(), extension.end(), bytes.begin() + (extensionFirst ? 0 : 8));
  return bytes;
}

void appendNamePart(std::string& key, std::string_view nameField) {
  const NamePartBytes bytes = namePartBytes(nameField, false);
  key.append(bytes.data(), bytes.size());
}

void appendExtensionFirstPart(std::string& key, std::string_view nameField) {
  const NamePartBytes bytes = namePartBytes(nameField, true);
  key.append(bytes.data(), bytes.size());
}

void appendDatePart(std::string& key, const FileInfo& info) {
  // The four-digit year keeps dates across the century in time order.
  const int year = info.year < 0 ? 0 : info.year % 10000;
  appendTwoDigits(key, year / 100);
  appendTwoDigits(key, year % 100);
  for (int field : {info.month, info.day, info.hour, info.minute, info.second}) appendTwoDigits(key, field);
}

// Ten digits hold every 32-bit size, so that sizes compare by magnitude.
void appendSizePart(std::string& key, std::uint32_t size) { appendNumber(key, size, 10); }

void appendPositionPart(std::string& key, std::size_t position) { appendNumber(key, position, positionWidth); }

std::uint64_t bigEndian(const char* bytes, std::size_t count) {
  std::uint64_t number = 0;
  for (std::size_t index = 0; index < count; ++index) number = number << 8 | static_cast<unsigned char>(bytes[index]);
  return number;
}

// The number that the date part's fourteen digits spell.
std::uint64_t dateNumber(const FileInfo& info) {
  const auto lastTwo = [](long long field) { return static_cast<std::uint64_t>(field < 0 ? -field : field) % 100; };
  const int year = info.year < 0 ? 0 : info.year % 10000;
  std::uint64_t number = static_cast<std::uint64_t>(year);
  for (int field : {info.month, info.day, info.hour, info.minute, info.second}) number = number * 100 + lastTwo(field);
  return number;
}

template <typename Key>
std::vector<std::size_t> positionsInOrder(const std::vector<Key>& keys, SortDirection direction) {
  std::vector<std::size_t> positions(keys.size());
  std::iota(positions.begin(), positions.end(), 0);
  const auto before = [&](std::size_t a, std::size_t b) {
    return direction == SortDirection::ascending ? keys[a] < keys[b] : keys[b] < keys[a];
  };
  std::sort(positions.begin(), positions.end(), before);
  return positions;
}

template <typename Append, typename... Arguments>
std::string partText(Append append, Arguments&&... arguments) {
  std::string key;
  append(key, std::forward<Arguments>(arguments)...);
  return key;
}

}  // namespace

void sortStrings(std::vector<std::string>& texts, std::size_t count, SortDirection direction) {
  count = std::min(count, texts.size());
  if (count == 0) return;
  // std::string compares as unsigned characters, as the order needs.
  if (direction == SortDirection::ascending)
    std::sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count));
  else
    std::sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
}

std::string namePart(std::string_view nameField) { return partText(appendNamePart, nameField); }

std::string extensionFirstPart(std::string_view nameField) { return partText(appendExtensionFirstPart, nameField); }

std::string positionPart(std::size_t position) { return partText(appendPositionPart, position); }

std::string datePart(const FileInfo& info) { return partText(appendDatePart, info); }

std::string sizePart(std::uint32_t size) { return partText(appendSizePart, size); }

std::string sortKeyText(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info) {
  std::string key;
  key.reserve(40);
  switch (sortKey) {
    case SortKey::name:
      appendNamePart(key, nameField);
      break;
    case SortKey::extension:
      appendExtensionFirstPart(key, nameField);
      break;
    case SortKey::date:
      appendDatePart(key, info);
      appendNamePart(key, nameField);
      break;
    case SortKey::size:
      appendSizePart(key, info.size);
      appendNamePart(key, nameField);
      break;
    case SortKey::noSort:
      return {};
  }
  appendPositionPart(key, position);
  return key;
}

// A text key's digits and spaces compare as the numbers they stand for: the
// date's fourteen digits, and the size and the position right-aligned in
// blanks, which come before every digit.
FileOrderKey fileOrderKey(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info) {
  FileOrderKey key;
  key.position = position;
  if (sortKey == SortKey::noSort) return key;
  const NamePartBytes name = namePartBytes(nameField, sortKey == SortKey::extension);
  key.nameHigh = bigEndian(name.data(), 8);
  key.nameLow = bigEndian(name.data() + 8, 3);
  if (sortKey == SortKey::date) key.field = dateNumber(info);
  if (sortKey == SortKey::size) key.field = info.size;
  return key;
}

// The keys hold their positions, so no two are equal and sorting the
// positions by their keys is sorting the keys.
std::vector<std::size_t> positionsInKeyOrder(const std::vector<std::string>& keys, SortDirection direction) {
  return positionsInOrder(keys, direction);
}

std::vector<std::size_t> positionsInKeyOrder(const std::vector<FileOrderKey>& keys, SortDirection direction) {
  return positionsInOrder(keys, direction);
}

}  // namespace catlabel
