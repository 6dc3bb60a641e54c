#pragma once
// Records of one size kept in order and read back by number: in memory up to
// a limit, then in a temporary file that has no name from the start, so that
// it goes when the records go, or when the program ends in any way.
#include <cstddef>
#include <string>
#include <string_view>

namespace catlabel {

class SpillingRecords {
 public:
  SpillingRecords(std::size_t recordSize, std::size_t memoryLimit);
  ~SpillingRecords();
  SpillingRecords(const SpillingRecords&) = delete;
  SpillingRecords& operator=(const SpillingRecords&) = delete;

  // The record is cut or padded with blanks to the record size. A record
  // that cannot be kept (no temporary file) is dropped; false then.
  bool append(std::string_view record);
  // Record 0..size()-1; blanks for one that cannot be read back.
  std::string at(std::size_t index) const;
  std::size_t size() const { return count_; }
  bool spilled() const { return fd_ >= 0; }
  void clear();

 private:
  bool spill();

  std::size_t recordSize_;
  std::size_t memoryLimit_;
  std::string memory_;
  std::size_t count_ = 0;
  int fd_ = -1;
};

}  // namespace catlabel
