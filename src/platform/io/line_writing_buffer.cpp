/*
 * Collects stream text until a newline, then escapes the line and writes it to the descriptor.
 * Single characters from overflow go through xsputn, so both paths share pending_; sync sends out
 * an unfinished line. A failed whole line sets failed_, which stays set and makes later writes and
 * syncs report failure.
 */
#include "platform/io/line_writing_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>

#include "platform/io/message_escapes.h"

namespace catlabel {

bool LineWritingBuffer::writeOut(const std::string& line) {
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t done = ::write(fd_, rest.data(), rest.size());
    // An interrupted write is repeated; a short one continues with the bytes left over.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    rest.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

std::streamsize LineWritingBuffer::xsputn(const char* bytes, std::streamsize count) {
  std::string_view text(bytes, static_cast<std::size_t>(count));
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    pending_.append(text.substr(0, end));
    // The newline is added after escaping, so it stays a real line end. "ab\ncd" writes the line
    // "ab" and keeps "cd" pending.
    if (!writeOut(escapedForMessage(pending_) + '\n')) failed_ = true;
    pending_.clear();
    text.remove_prefix(end + 1);
  }
  pending_.append(text);
  return failed_ ? 0 : count;
}

LineWritingBuffer::int_type LineWritingBuffer::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  const char byte = traits_type::to_char_type(character);
  return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
}

int LineWritingBuffer::sync() {
  if (pending_.empty()) return failed_ ? -1 : 0;
  const bool written = writeOut(escapedForMessage(pending_));
  pending_.clear();
  return written && !failed_ ? 0 : -1;
}

// Never destroyed: std::cerr is flushed after every static object is gone.
void writeStandardErrorByLines() {
  static LineWritingBuffer* const buffer = new LineWritingBuffer(STDERR_FILENO);
  std::cerr.rdbuf(buffer);
}

}  // namespace catlabel
