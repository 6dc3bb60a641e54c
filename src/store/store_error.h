#pragma once
// A catalogue that cannot be opened, read or written: the message names the
// database file and the cause.
#include <stdexcept>
#include <string>

namespace catlabel {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another run held the catalogue longer than the wait allowed for.
class StoreBusy : public StoreError {
 public:
  using StoreError::StoreError;
};

// A folder's entries that cannot be read back; the message names no file,
// for whoever read them to say which.
class DamagedEntries : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace catlabel
