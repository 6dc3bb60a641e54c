#include "catalog/sorting.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>
#include <utility>

namespace catlabel {

namespace {

constexpr std::size_t nameFieldWidth = 12;
constexpr std::size_t positionWidth = 8;

void appendPadded(SortKeyBytes& key, std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  key.append(text);
  key.append(width - text.size(), ' ');
}

void appendRightAligned(SortKeyBytes& key, std::string_view digits, std::size_t width) {
  if (digits.size() < width) key.append(width - digits.size(), ' ');
  key.append(digits);
}

void appendNumber(SortKeyBytes& key, unsigned long long number, std::size_t width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  appendRightAligned(key, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

// The last two decimal digits of a field, as a listing prints them.
void appendTwoDigits(SortKeyBytes& key, int number) {
  const long long lastTwo = (number < 0 ? -static_cast<long long>(number) : number) % 100;
  const char digits[2] = {static_cast<char>('0' + lastTwo / 10), static_cast<char>('0' + lastTwo % 10)};
  key.append(std::string_view(digits, 2));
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

void appendNamePart(SortKeyBytes& key, std::string_view nameField) {
  char field[nameFieldWidth];
  const NameSplit name = split(nameField, field);
  if (!name.hasDot) {
    key.append(name.base.substr(0, 11));
    return;
  }
  appendPadded(key, name.base, 8);
  appendPadded(key, name.extension, 3);
}

void appendExtensionFirstPart(SortKeyBytes& key, std::string_view nameField) {
  char field[nameFieldWidth];
  const NameSplit name = split(nameField, field);
  if (!name.hasDot) {
    key.append("   ");
    key.append(name.base.substr(0, 8));
    return;
  }
  appendPadded(key, name.extension, 3);
  appendPadded(key, name.base, 8);
}

void appendDatePart(SortKeyBytes& key, const FileInfo& info) {
  // The four-digit year keeps dates across the century in time order.
  const int year = info.year < 0 ? 0 : info.year % 10000;
  appendTwoDigits(key, year / 100);
  appendTwoDigits(key, year % 100);
  for (int field : {info.month, info.day, info.hour, info.minute, info.second}) appendTwoDigits(key, field);
}

// Ten digits hold every 32-bit size, so that sizes compare by magnitude.
void appendSizePart(SortKeyBytes& key, std::uint32_t size) { appendNumber(key, size, 10); }

void appendPositionPart(SortKeyBytes& key, std::size_t position) { appendNumber(key, position, positionWidth); }

template <typename Append, typename... Arguments>
std::string partText(Append append, Arguments&&... arguments) {
  SortKeyBytes key;
  append(key, std::forward<Arguments>(arguments)...);
  return std::string(key.view());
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

}  // namespace

// The longest key is a date, a name and a position: 33 bytes.
void SortKeyBytes::append(std::string_view text) {
  const std::size_t length = std::min(text.size(), capacity - size_);
  std::copy_n(text.data(), length, bytes_.data() + size_);
  size_ = static_cast<std::uint8_t>(size_ + length);
}

void SortKeyBytes::append(std::size_t count, char filler) {
  const std::size_t length = std::min(count, capacity - size_);
  std::fill_n(bytes_.data() + size_, length, filler);
  size_ = static_cast<std::uint8_t>(size_ + length);
}

bool SortKeyBytes::operator<(const SortKeyBytes& other) const {
  const int order = std::memcmp(bytes_.data(), other.bytes_.data(), std::min(size_, other.size_));
  return order != 0 ? order < 0 : size_ < other.size_;
}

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

SortKeyBytes sortKeyBytes(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info) {
  SortKeyBytes key;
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

std::string sortKeyText(SortKey sortKey, std::size_t position, std::string_view nameField, const FileInfo& info) {
  return std::string(sortKeyBytes(sortKey, position, nameField, info).view());
}

// The keys hold their positions, so no two are equal and sorting the
// positions by their keys is sorting the keys.
std::vector<std::size_t> positionsInKeyOrder(const std::vector<std::string>& keys, SortDirection direction) {
  return positionsInOrder(keys, direction);
}

std::vector<std::size_t> positionsInKeyOrder(const std::vector<SortKeyBytes>& keys, SortDirection direction) {
  return positionsInOrder(keys, direction);
}

}  // namespace catlabel
