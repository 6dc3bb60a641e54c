#pragma once
// Files as byte sources and sinks; the drive table and the volumes open
// them by drive path, from host files or image bytes. Every failure throws IoError with the system's
// error code. Reads are buffered, so byte-at-a-time readers stay cheap.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/byte_sink.h"
#include "platform/io/byte_source.h"

namespace catlabel {

// The line end of everything the program writes to a file or a printer.
inline constexpr std::string_view lineEndBytes = "\r\n";

class FileReader : public ByteSource {
 public:
  ~FileReader() override;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  struct Impl;

  std::uint64_t length() const override;
  std::uint64_t position() const override;
  void seek(std::uint64_t position) override;
  std::size_t read(void* buffer, std::size_t count) override;
  int readByte() override;

  bool atEnd();
  // One line without its CR LF (a lone LF also ends a line). Past the end: 62.
  // The bytes beyond maxLength are read and dropped, so that a huge line in a
  // file costs no memory.
  std::string readLine(std::size_t maxLength = std::string::npos);
  // One free-format item: a double-quoted text (may hold commas) or the bare
  // text up to the next comma or line end, blanks around it removed. Items are
  // separated by commas, blanks and line ends. Past the end: 62. Bytes beyond
  // maxLength are dropped, as for readLine.
  std::string readItem(std::size_t maxLength = std::string::npos);
  // A free-format item read as a whole number. Past the end: 62; a number
  // that does not fit a long: 6.
  long readNumber();
  // The same for a file whose numbers the program wrote itself: an item that
  // is not a number as a whole (no digits, or other bytes after them) is 13.
  long readCheckedNumber();

 private:
  friend std::unique_ptr<FileReader> makeFileReader(std::unique_ptr<Impl> impl);
  explicit FileReader(std::unique_ptr<Impl> impl);
  std::string readNumberText();
  std::unique_ptr<Impl> impl_;
};

class FileWriter : public ByteSink {
 public:
  struct Impl;

  ~FileWriter() override;  // closes quietly; a replacing writer not committed keeps the old file
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // As much as one write of the host takes.
  std::size_t writeSome(std::string_view bytes) override;
  void write(std::string_view bytes);
  void writeLine(std::string_view bytes = {});  // the bytes, then CR LF
  // Flushes and closes. For a replacing writer, this is when the new file
  // takes the old one's place.
  void close();

 private:
  friend std::unique_ptr<FileWriter> makeFileWriter(std::unique_ptr<Impl> impl);
  explicit FileWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace catlabel
