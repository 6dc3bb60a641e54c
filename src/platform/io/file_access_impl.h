#pragma once
// The state behind FileReader and FileWriter, for the code that opens them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/file_access.h"

namespace catlabel {

struct FileReader::Impl {
  // Up to count bytes from a position of the file, fewer at its end; host
  // failures throw IoError.
  using ReadAt = std::function<std::size_t(std::uint64_t position, unsigned char* buffer, std::size_t count)>;
  ReadAt readAt;
  int fd = -1;  // a host file's, closed with the reader
  std::string name;  // for messages
  std::uint64_t size = 0;
  std::uint64_t position = 0;
  std::vector<unsigned char> buffer;
  std::uint64_t bufferStart = 0;
  std::size_t bufferLength = 0;

  int peek();
  int get();
  bool fill();  // loads the buffer at position; false at the end
  void readFromHostFile(int hostFd);  // takes the descriptor over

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

std::unique_ptr<FileReader> makeFileReader(std::unique_ptr<FileReader::Impl> impl);
std::unique_ptr<FileWriter> makeFileWriter(std::unique_ptr<FileWriter::Impl> impl);
// A plain writer on an open host descriptor, which it takes over; name is for
// messages.
std::unique_ptr<FileWriter> makeFileWriter(int fd, std::string name);

}  // namespace catlabel

namespace catlabel {

// A replacing writer for a host file: it writes a temporary file in the same
// directory, and close() renames it over finalPath, so the old file stays
// whole until the new one is. The copy gets the mode given.
std::unique_ptr<FileWriter> openReplacingHostFile(const std::string& finalPath, unsigned mode,
                                                  const std::string& shownName);

}  // namespace catlabel
