#pragma once
// A file that a routine is about to create, or to append to or overwrite when
// it is there already. A file that the routine created and did not keep is
// removed when the routine is left, so a write that failed leaves no empty or
// broken file behind; a file that was there before is never removed.
#include <string>

namespace catlabel {

class DiskServices;

class CreatedFileGuard {
 public:
  CreatedFileGuard(DiskServices& disk, std::string path);
  ~CreatedFileGuard();
  CreatedFileGuard(const CreatedFileGuard&) = delete;
  CreatedFileGuard& operator=(const CreatedFileGuard&) = delete;

  bool existedBefore() const { return existedBefore_; }
  // The file stays, whatever happens next.
  void keep() { kept_ = true; }

 private:
  DiskServices& disk_;
  std::string path_;
  bool existedBefore_;
  bool kept_ = false;
};

}  // namespace catlabel
