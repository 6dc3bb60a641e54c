#include "platform/images/image_file_system.h"

#include "platform/volume/short_names.h"

namespace catlabel {

void ImageListing::add(ImageEntry entry) {
  byName_.try_emplace(upperAscii(entry.name), entries.size());
  entries.push_back(std::move(entry));
}

const ImageEntry* ImageListing::find(std::string_view upperName) const {
  auto it = byName_.find(std::string(upperName));
  return it == byName_.end() ? nullptr : &entries[it->second];
}

}  // namespace catlabel
