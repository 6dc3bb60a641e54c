#pragma once
// The stream buffer of standard error: each line goes out in one write, so
// that runs side by side sharing the stream never tear each other's lines,
// and with its control bytes shown as escapes (message_escapes.h), so that
// no message can hold a terminal's escape sequence.
#include <streambuf>
#include <string>

namespace catlabel {

class LineWritingBuffer : public std::streambuf {
 public:
  explicit LineWritingBuffer(int fd) : fd_(fd) {}
  ~LineWritingBuffer() override { sync(); }

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;  // a line begun goes out as it is

 private:
  bool writeOut(const std::string& line);
  int fd_;
  std::string pending_;
  bool failed_ = false;
};

// Makes std::cerr write through a LineWritingBuffer on descriptor 2 for the
// rest of the process.
void writeStandardErrorByLines();

}  // namespace catlabel
