#pragma once
// --skip-catalogued: whether the disk on a source's drive is in the
// catalogue already, unchanged since it was recorded.
#include <map>
#include <optional>
#include <string>

#include "store/catalogue_store.h"

namespace catlabel {

struct Program;

class CataloguedDisks {
 public:
  // True when the catalogue holds the disk's identity with the same size
  // and free space, recorded no earlier than the source last changed. A
  // catalogue that cannot be read passes over nothing.
  bool holds(Program& program);

 private:
  void load(Program& program);
  std::optional<std::map<std::string, StoredDisk>> byIdentity_;
};

}  // namespace catlabel
