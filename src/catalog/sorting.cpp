#include "catalog/sorting.h"

#include <algorithm>
#include <cstdio>

#include "core/number_format.h"

namespace catlabel {

namespace {

constexpr std::size_t nameFieldWidth = 12;
constexpr std::size_t positionWidth = 8;

std::string padded(std::string_view text, std::size_t width) {
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string rightAligned(const std::string& digits, std::size_t width) {
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// The characters before the first dot and the three after it; a name without
// a dot has no extension.
struct NameSplit {
  std::string base;
  std::string extension;
  bool hasDot = false;
};

NameSplit split(std::string_view nameField) {
  const std::string field = padded(nameField, nameFieldWidth);
  const std::size_t dot = field.find('.');
  if (dot == std::string::npos) return {field, "", false};
  return {field.substr(0, dot), padded(std::string_view(field).substr(dot + 1), 3), true};
}

}  // namespace

void sortStrings(std::vector<std::string>& texts, std::size_t count, int direction) {
  count = std::min(count, texts.size());
  if (count == 0) return;
  // std::string compares as unsigned characters, as the order needs.
  if (direction == 0)
    std::sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count));
  else
    std::sort(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
}

std::string namePart(std::string_view nameField) {
  const NameSplit name = split(nameField);
  if (!name.hasDot) return name.base.substr(0, 11);
  return padded(name.base, 8) + name.extension;
}

std::string extensionFirstPart(std::string_view nameField) {
  const NameSplit name = split(nameField);
  if (!name.hasDot) return "   " + name.base.substr(0, 8);
  return name.extension + padded(name.base, 8);
}

std::string positionPart(std::size_t position) { return rightAligned(std::to_string(position), positionWidth); }

std::string datePart(const FileInfo& info) {
  // The four-digit year keeps dates across the century in time order.
  char year[8];
  std::snprintf(year, sizeof year, "%04d", info.year < 0 ? 0 : info.year % 10000);
  return year + twoDigits(info.month) + twoDigits(info.day) + twoDigits(info.hour) + twoDigits(info.minute) +
         twoDigits(info.second);
}

std::string sizePart(std::uint32_t size) {
  // Ten digits hold every 32-bit size, so that sizes compare by magnitude.
  return rightAligned(std::to_string(size), 10);
}

std::string sortKeyText(int sortKey, std::size_t position, std::string_view nameField, const FileInfo& info) {
  switch (static_cast<SortKey>(sortKey)) {
    case SortKey::name:
      return namePart(nameField) + positionPart(position);
    case SortKey::extension:
      return extensionFirstPart(nameField) + positionPart(position);
    case SortKey::date:
      return datePart(info) + namePart(nameField) + positionPart(position);
    case SortKey::size:
      return sizePart(info.size) + namePart(nameField) + positionPart(position);
    case SortKey::noSort:
      break;
  }
  return {};
}

std::vector<std::size_t> positionsInKeyOrder(std::vector<std::string> keys, int direction) {
  sortStrings(keys, keys.size(), direction);
  std::vector<std::size_t> positions;
  positions.reserve(keys.size());
  for (const std::string& key : keys)
    positions.push_back(std::stoul(key.substr(key.size() - positionWidth)));
  return positions;
}

}  // namespace catlabel
