#pragma once
// The state behind FileReader and FileWriter, for the code that opens them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_access.h"

namespace catlabel {

struct FileReader::Impl {
  int fd = -1;
  std::string name;  // for messages
  std::uint64_t size = 0;
  std::uint64_t position = 0;
  std::vector<unsigned char> buffer;
  std::uint64_t bufferStart = 0;
  std::size_t bufferLength = 0;

  int peek();
  int get();
  bool fill();  // loads the buffer at position; false at the end

  // Free-format items: the blanks and line ends before an item, the blanks
  // and the one comma or line end after it, and a quoted text.
  void skipToItem();
  void endItem();
  std::string quotedText(std::size_t maxLength);
};

struct FileWriter::Impl {
  int fd = -1;
  std::string name;
  // A replacing writer writes tempPath and renames it to finalPath on close.
  bool replacing = false;
  std::string tempPath;
  std::string finalPath;
  bool failed = false;
  bool closed = false;

  void discard();
};

}  // namespace catlabel
