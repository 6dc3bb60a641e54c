// Partition tables built byte by byte where the tools cannot make the damage:
// chains of extended boot records that loop, GPT headers that claim too
// much; and the IMAGE@N form of a partition's path.
#include <gtest/gtest.h>

#include "platform/images/partition_table.h"
#include "support/temp_dir.h"

namespace catlabel::testing {
namespace {

void putSlot(std::string& sector, int slot, unsigned type, std::uint32_t first, std::uint32_t count) {
  const std::size_t at = 446 + 16 * static_cast<std::size_t>(slot);
  sector[at + 4] = static_cast<char>(type);
  for (int i = 0; i < 4; ++i) {
    sector[at + 8 + static_cast<std::size_t>(i)] = static_cast<char>((first >> (8 * i)) & 0xFF);
    sector[at + 12 + static_cast<std::size_t>(i)] = static_cast<char>((count >> (8 * i)) & 0xFF);
  }
}

std::string bootRecord() {
  std::string sector(512, '\0');
  sector[510] = '\x55';
  sector[511] = '\xAA';
  return sector;
}

std::vector<int> numbersOf(const std::string& imageBytes) {
  TempDir dir;
  const std::optional<ImageBytes> image = ImageBytes::open(dir.file("disk.img", imageBytes));
  std::vector<int> numbers;
  for (const Partition& partition : partitionsOf(*image)) numbers.push_back(partition.number);
  return numbers;
}

TEST(PartitionTable, LogicalPartitionsFollowTheirChainAndALoopEndsIt) {
  // An extended partition at sector 4; its records at 4 and 8, the second
  // pointing back at the first.
  std::string mbr = bootRecord(), first = bootRecord(), second = bootRecord();
  putSlot(mbr, 0, 0x06, 1, 3);
  putSlot(mbr, 1, 0x0F, 4, 100);
  putSlot(first, 0, 0x06, 1, 2);
  putSlot(first, 1, 0x05, 4, 4);  // the next record: extended start + 4
  putSlot(second, 0, 0x0B, 1, 2);
  putSlot(second, 1, 0x05, 0, 4);  // start 0 ends the chain
  std::string image = mbr + std::string(3 * 512, '\0') + first + std::string(3 * 512, '\0') + second;
  image += std::string(100 * 512, '\0');
  EXPECT_EQ(numbersOf(image), (std::vector<int>{1, 2, 5, 6}));

  std::string looped = second;
  putSlot(looped, 1, 0x05, 4, 4);  // extended start + 4: the record at 8, itself
  image.replace(8 * 512, 512, looped);
  EXPECT_EQ(numbersOf(image), (std::vector<int>{1, 2, 5, 6}));
}

TEST(PartitionTable, AGptHeaderThatClaimsTooMuchListsWhatTheImageHolds) {
  std::string mbr = bootRecord();
  putSlot(mbr, 0, 0xEE, 1, 0xFFFFFFFF);
  std::string header(512, '\0');
  header.replace(0, 8, "EFI PART");
  header[72] = 2;                     // entries from sector 2
  header.replace(80, 4, "\xFF\xFF\xFF\x7F");  // two thousand million entries
  header[84] = '\x80';                // of 128 bytes
  std::string entry(128, '\0');
  entry.replace(0, 16, std::string("\xA2\xA0\xD0\xEB\xE5\xB9\x33\x44\x87\xC0\x68\xB6\xB7\x26\x99\xC7", 16));
  entry[32] = 40, entry[40] = 50;
  const std::string image = mbr + header + entry + entry + std::string(60 * 512, '\0');
  EXPECT_EQ(numbersOf(image), (std::vector<int>{1, 2}));
}

TEST(PartitionPath, NamesAPartitionOnlyInTheFormImageAtNumber) {
  const struct {
    const char* path;
    std::optional<int> number;
  } cases[] = {{"disk.img@1", 1},         {"/x/disk.img@12", 12}, {"disk.img@0", std::nullopt},
               {"disk.img@01", std::nullopt}, {"disk.img@", std::nullopt}, {"@2", std::nullopt},
               {"disk.img@2x", std::nullopt}, {"disk.img@1000", std::nullopt}, {"disk.img", std::nullopt}};
  for (const auto& c : cases) {
    const auto split = splitPartitionPath(c.path);
    EXPECT_EQ(split ? std::optional<int>(split->number) : std::nullopt, c.number) << c.path;
  }
  EXPECT_EQ(splitPartitionPath("/x/disk.img@12")->imagePath, "/x/disk.img");
}

}  // namespace
}  // namespace catlabel::testing
