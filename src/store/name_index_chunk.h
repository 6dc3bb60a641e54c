#pragma once
// The trigram index holds the names of a few folders a row, keyed by the
// first folder's id and naming the last: a row per folder would index the
// names a folder shares with the next ones again (and drop them again when
// the disk is catalogued anew), and a row much larger would make every hit
// read many folders that do not match.
#include <cstdint>
#include <string>
#include <string_view>

namespace catlabel {

class NameIndexChunk {
 public:
  static constexpr std::size_t fullAt = 4096;  // bytes of names

  void addName(std::string_view longName, std::string_view shortName) {
    names_ += longName;
    if (shortName != longName) {
      names_ += '/';
      names_ += shortName;
    }
    names_ += '\n';
  }
  // The names added since the last folder are that folder's.
  void endFolder(std::int64_t folder) {
    if (firstFolder_ == 0) firstFolder_ = folder;
    lastFolder_ = folder;
  }
  bool full() const { return names_.size() >= fullAt; }
  bool empty() const { return firstFolder_ == 0; }
  std::int64_t firstFolder() const { return firstFolder_; }
  std::int64_t lastFolder() const { return lastFolder_; }
  const std::string& names() const { return names_; }
  void clear() {
    names_.clear();
    firstFolder_ = lastFolder_ = 0;
  }

 private:
  std::string names_;
  std::int64_t firstFolder_ = 0, lastFolder_ = 0;
};

}  // namespace catlabel
