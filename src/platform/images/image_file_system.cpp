#include "platform/images/image_file_system.h"

namespace catlabel {

namespace {

char upperAsciiChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a of the name in upper case, so that a name and its upper-cased form
// land in the same slot.
std::size_t upperHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(upperAsciiChar(c))) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

// name in upper case is upperName; with upperBoth, so is upperName's own.
template <bool upperBoth>
bool upperEquals(std::string_view name, std::string_view upperName) {
  if (name.size() != upperName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (upperAsciiChar(name[i]) != (upperBoth ? upperAsciiChar(upperName[i]) : upperName[i])) return false;
  return true;
}

}  // namespace

std::vector<ImageExtent> ImageEntry::extents() const {
  std::vector<ImageExtent> all{extent};
  all.insert(all.end(), laterExtents.begin(), laterExtents.end());
  return all;
}

std::uint64_t ImageEntry::dataLength() const {
  std::uint64_t length = extent.length;
  for (const ImageExtent& part : laterExtents) length += part.length;
  return length;
}

ImageListing::ImageListing(std::vector<ImageEntry> listed) : entries(std::move(listed)) { indexAll(); }

void ImageListing::add(ImageEntry entry) {
  entries.push_back(std::move(entry));
  if (slots_.size() < entries.size() * 2) indexAll();
  else index(entries.size() - 1);
}

// At most half the slots are taken, so a search ends soon at a free one.
void ImageListing::indexAll() {
  std::size_t size = 16;
  while (size < entries.size() * 2) size *= 2;
  slots_.assign(size, 0);
  for (std::size_t entry = 0; entry < entries.size(); ++entry) index(entry);
}

// Entries are indexed in order, so the first of a name keeps its slot.
void ImageListing::index(std::size_t entry) {
  const std::string& name = entries[entry].name;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = upperHash(name) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == 0) {
      slots_[slot] = static_cast<std::uint32_t>(entry + 1);
      return;
    }
    const std::string& taken = entries[slots_[slot] - 1].name;
    if (upperEquals<true>(taken, name)) return;
  }
}

const ImageEntry* ImageListing::find(std::string_view upperName) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = upperHash(upperName) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const ImageEntry& candidate = entries[slots_[slot] - 1];
    if (upperEquals<false>(candidate.name, upperName)) return &candidate;
  }
  return nullptr;
}

}  // namespace catlabel
