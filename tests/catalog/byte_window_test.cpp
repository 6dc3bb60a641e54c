#include "catalog/byte_window.h"

#include <gtest/gtest.h>

#include "platform/io/little_endian.h"

namespace catlabel {
namespace {

class CountingSource : public MemoryByteSource {
 public:
  using MemoryByteSource::MemoryByteSource;
  std::size_t read(void* buffer, std::size_t count) override {
    ++reads;
    return MemoryByteSource::read(buffer, count);
  }
  int readByte() override {
    ++reads;
    return MemoryByteSource::readByte();
  }
  int reads = 0;
};

// Marks on both sides of block boundaries, where a window is easiest to get wrong.
constexpr std::int64_t block = ByteWindow::blockSize;
const std::int64_t marks[] = {0, block - 1, block, 2 * block + 7, 4 * block - 2, 4 * block - 1};
constexpr std::int64_t length = 4 * block;

std::string markedBytes() {
  std::string bytes(length, '.');
  for (auto mark : marks) bytes[mark] = '#';
  return bytes;
}

TEST(ByteWindow, FindsEveryMarkForwardAndBackwardInBlockReads) {
  CountingSource source(markedBytes());
  ByteWindow window(source);
  std::vector<std::int64_t> forward, backward;
  for (auto p = window.find(0, '#'); p >= 0; p = window.find(p + 1, '#')) forward.push_back(p);
  for (auto p = window.findBack(length - 1, '#'); p >= 0; p = window.findBack(p - 1, '#')) backward.insert(backward.begin(), p);
  const std::vector<std::int64_t> expected(std::begin(marks), std::end(marks));
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(backward, expected);
  EXPECT_LE(source.reads, 12);  // a few blocks each way, never a read per byte
}

TEST(ByteWindow, GivesNothingOutsideTheSourceAndShortBlocksAtItsEnd) {
  MemoryByteSource source(markedBytes());
  ByteWindow window(source);
  EXPECT_EQ(window.byteAt(-1), -1);
  EXPECT_EQ(window.byteAt(length), -1);
  EXPECT_EQ(window.byteAt(block), '#');
  EXPECT_EQ(window.bytesAt(block - 1, 3), "##.");
  EXPECT_EQ(window.bytesAt(length - 3, 10), ".##");
  EXPECT_TRUE(window.bytesAt(length, 4).empty());
  EXPECT_TRUE(window.bytesAt(-5, 4).empty());
  EXPECT_EQ(window.find(length, '#'), -1);
  EXPECT_EQ(window.findBack(-1, '#'), -1);
}

TEST(LittleEndian, ReadsWithinTheBlockAndRefusesFieldsPastItsEnd) {
  const std::string_view bytes("\x34\x12\x78\x56\xFF", 5);
  EXPECT_EQ(le8(bytes, 4), 0xFF);
  EXPECT_EQ(le16(bytes, 0), 0x1234);
  EXPECT_EQ(le16(bytes, 3), 0xFF56);
  EXPECT_EQ(le32(bytes, 0), 0x56781234u);
  EXPECT_EQ(le32(bytes, 1), 0xFF567812u);
  EXPECT_EQ(le8(bytes, 5), std::nullopt);
  EXPECT_EQ(le16(bytes, 4), std::nullopt);
  EXPECT_EQ(le32(bytes, 2), std::nullopt);
  EXPECT_EQ(le32(bytes, std::size_t(-1)), std::nullopt);
}

}  // namespace
}  // namespace catlabel
