#pragma once
// The trigram index holds the names of a few folders a row, keyed by the
// first folder's id and naming the last: a row per folder would index the
// names a folder shares with the next ones again (and drop them again when
// the disk is catalogued anew), and a row much larger would make every hit
// read many folders that do not match.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace catlabel {

class NameIndexChunk {
 public:
  static constexpr std::size_t fullAt = 4096;  // bytes of names, each copy counted

  // A name that the chunk already holds is not indexed again: the index
  // only says which chunks hold a trigram, and the same names recur from
  // folder to folder.
  void addName(std::string_view longName, std::string_view shortName) {
    line_.assign(longName);
    if (shortName != longName) {
      line_ += '/';
      line_ += shortName;
    }
    line_ += '\n';
    namesBytes_ += line_.size();
    if (held_.insert(line_).second) names_ += line_;
  }
  // The names added since the last folder are that folder's.
  void endFolder(std::int64_t folder) {
    if (firstFolder_ == 0) firstFolder_ = folder;
    lastFolder_ = folder;
  }
  bool full() const { return namesBytes_ >= fullAt; }
  bool empty() const { return firstFolder_ == 0; }
  std::int64_t firstFolder() const { return firstFolder_; }
  std::int64_t lastFolder() const { return lastFolder_; }
  const std::string& names() const { return names_; }
  void clear() {
    names_.clear();
    held_.clear();
    namesBytes_ = 0;
    firstFolder_ = lastFolder_ = 0;
  }

 private:
  std::string names_;  // each name once, in the order first added
  std::unordered_set<std::string> held_;
  std::string line_;  // the name being added
  std::size_t namesBytes_ = 0;
  std::int64_t firstFolder_ = 0, lastFolder_ = 0;
};

}  // namespace catlabel
