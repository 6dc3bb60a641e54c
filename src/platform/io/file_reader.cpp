// Buffered reads of a disk file: bytes with positioning for the archive
// readers, lines and free-format items for the settings files.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/io/file_access_impl.h"
#include "platform/io/host_errors.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

// A number as BASIC reads one: sign, digits, decimals and exponent as far as
// they go; no digits at all reads as 0. Rounded to the nearest whole number.
// whole tells whether the text held a number and nothing after it.
long numberValue(const std::string& text, bool* whole = nullptr) {
  // Holds the accepted part of the text, respelt so that strtod can read it: "12D3x" is collected
  // as "12e3", giving 12000 with whole false.
  std::string number;
  std::size_t i = 0;
  auto take = [&](auto accept) {
    while (i < text.size() && accept(text[i])) number.push_back(text[i++]);
  };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  take(isDigit);
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    take(isDigit);
  }
  if (number.find_first_of("0123456789") == std::string::npos) {
    if (whole) *whole = false;
    return 0;
  }
  // The exponent letter counts only when a digit follows it, directly or after one sign. "5E" and
  // "5E+" therefore stop at the letter with the value 5, and whole becomes false.
  if (i + 1 < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos &&
      (isDigit(text[i + 1]) || ((text[i + 1] == '+' || text[i + 1] == '-') && i + 2 < text.size() && isDigit(text[i + 2])))) {
    number.push_back('e');
    ++i;
    number.push_back(text[i++]);
    take(isDigit);
  }
  if (whole) *whole = i == text.size();
  double value = std::strtod(number.c_str(), nullptr);
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  double rounded = std::round(value);
  // The bounds are plus and minus 2^63 as doubles. The upper one is refused because it is one more
  // than the largest 64-bit long, while the lower one still fits. An exponent too large for a
  // double makes strtod return infinity, which the first test catches.
  if (!std::isfinite(rounded) || rounded >= 9.2233720368547758e18 || rounded < -9.2233720368547758e18)
    throw IoError(errorCode::overflow, text);
  return static_cast<long>(rounded);
}

}  // namespace

// fill() asks for as many bytes as the buffer's size, so an unsized buffer would make any file
// look ended.
FileReader::FileReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { impl_->buffer.resize(bufferSize); }

std::unique_ptr<FileReader> makeFileReader(std::unique_ptr<FileReader::Impl> impl) {
  return std::unique_ptr<FileReader>(new FileReader(std::move(impl)));
}

FileReader::~FileReader() {
  if (impl_ && impl_->fd >= 0) ::close(impl_->fd);
}

std::uint64_t FileReader::length() const { return impl_->size; }
std::uint64_t FileReader::position() const { return impl_->position; }
// The loaded buffer stays, and peek() decides whether it still covers the position. A position
// past the end is accepted here; the next read finds the end.
void FileReader::seek(std::uint64_t position) { impl_->position = position; }

void FileReader::Impl::readFromHostFile(int hostFd) {
  fd = hostFd;
  // The name is copied into the function here, so it must be set before this call. pread takes its
  // own offset and leaves the descriptor's alone.
  readAt = [hostFd, shown = name](std::uint64_t at, unsigned char* into, std::size_t count) -> std::size_t {
    for (;;) {
      ssize_t got = pread(hostFd, into, count, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throwHostError(errno, shown);
      return static_cast<std::size_t>(got);
    }
  };
}

bool FileReader::Impl::fill() {
  bufferStart = position;
  // Emptied before the read, so that when readAt throws, no old bytes are taken for those at the
  // new position.
  bufferLength = 0;
  bufferLength = readAt(position, buffer.data(), buffer.size());
  return bufferLength > 0;
}

int FileReader::Impl::peek() {
  // The end of the window is exclusive: after a full fill at 65536 it serves 65536 to 131071, and
  // 131072 loads the next part.
  if (position < bufferStart || position >= bufferStart + bufferLength) {
    if (!fill()) return -1;
  }
  return buffer[position - bufferStart];
}

int FileReader::Impl::get() {
  int c = peek();
  if (c >= 0) ++position;
  return c;
}

int FileReader::readByte() { return impl_->get(); }

std::size_t FileReader::read(void* target, std::size_t count) {
  auto* out = static_cast<unsigned char*>(target);
  std::size_t done = 0;
  // Each pass copies what the buffer still holds and peek() refills it: 100 bytes with 30 left
  // come as 30, then 70 if the file has them. A short count means the end was reached.
  while (done < count && impl_->peek() >= 0) {
    std::size_t offset = impl_->position - impl_->bufferStart;
    std::size_t chunk = std::min(count - done, impl_->bufferLength - offset);
    std::memcpy(out + done, impl_->buffer.data() + offset, chunk);
    done += chunk;
    impl_->position += chunk;
  }
  return done;
}

bool FileReader::atEnd() { return impl_->peek() < 0; }

std::string FileReader::readLine(std::size_t maxLength) {
  if (impl_->peek() < 0) throw IoError(errorCode::inputPastEnd, impl_->name);
  std::string line;
  for (int c = impl_->get(); c >= 0; c = impl_->get()) {
    if (c == '\n') break;
    if (c == '\r') {
      // A lone CR ends the line too; an LF right after it is eaten, or it would show up as an
      // empty line.
      if (impl_->peek() == '\n') impl_->get();
      break;
    }
    if (line.size() < maxLength) line.push_back(static_cast<char>(c));
  }
  return line;
}

void FileReader::Impl::endItem() {
  FileReader::Impl& file = *this;
  while (isBlank(file.peek())) file.get();
  int c = file.peek();
  // At most one separator is taken, so "a,,b" reads as "a", an empty item and "b".
  if (c == ',' || c == '\n') {
    file.get();
  } else if (c == '\r') {
    file.get();
    if (file.peek() == '\n') file.get();
  }
}

void FileReader::Impl::skipToItem() {
  FileReader::Impl& file = *this;
  while (isBlank(file.peek()) || isLineEnd(file.peek())) file.get();
  if (file.peek() < 0) throw IoError(errorCode::inputPastEnd, file.name);
}

std::string FileReader::Impl::quotedText(std::size_t maxLength) {
  FileReader::Impl& file = *this;
  file.get();
  std::string text;
  // A line end closes a text whose second quote is missing, so one such item cannot swallow the
  // following lines.
  for (int c = file.peek(); c >= 0 && c != '"' && !isLineEnd(c); c = file.peek()) {
    file.get();
    if (text.size() < maxLength) text.push_back(static_cast<char>(c));
  }
  if (file.peek() == '"') file.get();
  endItem();
  return text;
}

std::string FileReader::readItem(std::size_t maxLength) {
  impl_->skipToItem();
  if (impl_->peek() == '"') return impl_->quotedText(maxLength);
  std::string text;
  for (int c = impl_->peek(); c >= 0 && c != ',' && !isLineEnd(c); c = impl_->peek()) {
    impl_->get();
    if (text.size() < maxLength) text.push_back(static_cast<char>(c));
  }
  impl_->endItem();
  std::size_t end = text.find_last_not_of(" \t");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string FileReader::readNumberText() {
  impl_->skipToItem();
  if (impl_->peek() == '"') return impl_->quotedText(std::string::npos);
  std::string text;
  // Unlike in readItem, a blank ends the item, so "12 34" holds two numbers.
  for (int c = impl_->peek(); c >= 0 && c != ',' && !isBlank(c) && !isLineEnd(c); c = impl_->peek())
    text.push_back(static_cast<char>(impl_->get()));
  impl_->endItem();
  return text;
}

long FileReader::readNumber() { return numberValue(readNumberText()); }

long FileReader::readCheckedNumber() {
  const std::string text = readNumberText();
  bool whole = false;
  const long value = numberValue(text, &whole);
  if (!whole) throw IoError(errorCode::typeMismatch, impl_->name + ": not a number: " + text);
  return value;
}

}  // namespace catlabel
