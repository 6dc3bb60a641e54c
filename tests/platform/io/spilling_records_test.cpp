#include "platform/io/spilling_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace catlabel {
namespace {

// Past the memory limit every record, the earlier ones too, is read back
// from a file that has no name in the temporary folder.
TEST(SpillingRecords, KeepsEveryRecordInOrderAcrossTheSpillAndLeavesNoFile) {
  testing::TempDir folder;
  const char* saved = std::getenv("TMPDIR");
  const std::string before = saved ? saved : "";
  setenv("TMPDIR", folder.path().c_str(), 1);
  SpillingRecords records(4, 10);
  for (const char* record : {"abcd", "ef", "ghijkl", "mnop"}) EXPECT_TRUE(records.append(record));
  EXPECT_TRUE(records.spilled());
  EXPECT_EQ(records.size(), 4u);
  const char* expected[] = {"abcd", "ef  ", "ghij", "mnop"};  // padded or cut to the record size
  for (std::size_t index = 0; index < 4; ++index) EXPECT_EQ(records.at(index), expected[index]) << index;
  EXPECT_EQ(records.at(4), "    ");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  records.clear();
  EXPECT_FALSE(records.spilled());
  EXPECT_EQ(records.size(), 0u);
  if (saved)
    setenv("TMPDIR", before.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace
}  // namespace catlabel
