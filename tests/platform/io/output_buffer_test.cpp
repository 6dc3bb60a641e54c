// The output buffer: bytes held until it is full, a flush that fails
// part-way goes on with exactly the bytes that did not get out, and every
// wait for a key sends what is held first.
#include <gtest/gtest.h>

#include "platform/console/memory_console.h"
#include "platform/io/io_error.h"
#include "platform/io/output_buffer.h"

namespace catlabel {
namespace {

// Takes at most `room` bytes in all, then fails with a full disk.
class RoomSink : public ByteSink {
 public:
  explicit RoomSink(std::size_t room) : room_(room) {}
  std::size_t writeSome(std::string_view bytes) override {
    ++writes;
    const std::size_t taken = std::min(bytes.size(), room_ - std::min(room_, bytes_.size()));
    if (taken == 0) throw IoError(errorCode::diskFull, "full");
    bytes_.append(bytes.substr(0, taken));
    return taken;
  }
  void makeRoom(std::size_t room) { room_ = room; }
  const std::string& bytes() const { return bytes_; }
  int writes = 0;

 private:
  std::size_t room_;
  std::string bytes_;
};

std::string numberedLines(int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + "\r\n";
  return text;
}

TEST(OutputBuffer, HoldsBytesUntilItIsFullThenWritesThemInOne) {
  MemoryConsole console;
  RoomSink sink(1 << 30);
  OutputBuffer buffer(sink, console.pendingOutput());
  const std::string text = numberedLines(20000);  // about 250 KB
  for (std::size_t at = 0; at < text.size(); at += 40) writeAll(buffer, std::string_view(text).substr(at, 40));
  EXPECT_LE(sink.writes, static_cast<int>(text.size() / OutputBuffer::capacity) + 1);
  buffer.flush();
  EXPECT_EQ(sink.bytes(), text);
}

// The disk fills in the middle of the second buffer: the flush that failed
// keeps the rest, and once there is room the next flush sends that and no
// byte of what got out again.
TEST(OutputBuffer, AFlushThatFailsPartWayGoesOnWhereItStopped) {
  MemoryConsole console;
  const std::string text = numberedLines(15000);
  RoomSink sink(OutputBuffer::capacity + 1000);
  OutputBuffer buffer(sink, console.pendingOutput());
  std::size_t at = 0;
  bool failed = false;
  while (at < text.size()) {
    try {
      at += buffer.writeSome(std::string_view(text).substr(at, 40));
    } catch (const IoError& error) {
      EXPECT_EQ(error.code(), errorCode::diskFull);
      EXPECT_FALSE(failed) << "only the first full disk fails";
      failed = true;
      EXPECT_EQ(sink.bytes(), text.substr(0, OutputBuffer::capacity + 1000));
      sink.makeRoom(1 << 30);
    }
  }
  buffer.flush();
  EXPECT_TRUE(failed);
  EXPECT_EQ(sink.bytes(), text);
}

TEST(OutputBuffer, WaitsForAKeySendWhatIsHeldAndADroppedBufferSendsNothing) {
  MemoryConsole console;
  RoomSink sink(1 << 30);
  {
    OutputBuffer buffer(sink, console.pendingOutput());
    writeAll(buffer, "before the key\r\n");
    EXPECT_EQ(sink.bytes(), "");
    console.script("k");
    console.waitKey();
    EXPECT_EQ(sink.bytes(), "before the key\r\n");
    writeAll(buffer, "while a screen waits\r\n");
    console.awaitKey(0.5);
    EXPECT_EQ(sink.bytes(), "before the key\r\nwhile a screen waits\r\n");
    writeAll(buffer, "given up");
  }
  console.script("k");
  console.waitKey();  // the buffer is gone: its bytes with it, and nothing is left to flush
  EXPECT_EQ(sink.bytes(), "before the key\r\nwhile a screen waits\r\n");
}

}  // namespace
}  // namespace catlabel
