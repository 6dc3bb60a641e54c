// Sixteen --print runs at once, each recording its own folder into one
// catalogue: every disk and every entry is there, and no run was refused
// for a locked database.
#include <gtest/gtest.h>

#include "store/catalogue_runs.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

using namespace testing;

TEST(ParallelRecording, SixteenRunsIntoOneCatalogueLoseNothing) {
  constexpr int runs = 16, filesEach = 300;
  TempDir temp;
  const std::string database = temp / "catalogue.sqlite", home = temp.dir("home");
  for (int disk = 0; disk < runs; ++disk) {
    const std::string folder = temp.dir("disk" + std::to_string(disk));
    ASSERT_TRUE(runIn(folder, "for i in $(seq " + std::to_string(filesEach) + "); do : > f$i.txt; done"));
  }
  std::vector<ProgramRun> started;
  for (int disk = 0; disk < runs; ++disk) {
    const std::string name = "disk" + std::to_string(disk);
    started.push_back(startProgram(temp.path(), name,
                                   {"--print", "--home", home, "--catalogue", database, "--device", "disk", "--output",
                                    temp / (name + ".txt"), "--title", name, temp / name}));
  }
  for (const ProgramRun& run : started) {
    const Finished finished = waitFor(run);
    EXPECT_EQ(finished.status, 0) << finished.errors;
    EXPECT_EQ(finished.errors.find("locked"), std::string::npos) << finished.errors;
  }
  const Finished disks = runProgram(temp.path(), {"--catalogue", database, "--disks"});
  EXPECT_EQ(linesOf(disks.output).size(), static_cast<std::size_t>(runs));
  const Finished entries = runProgram(temp.path(), {"--catalogue", database, "--export", "jsonl"});
  EXPECT_EQ(linesOf(entries.output).size(), static_cast<std::size_t>(runs * filesEach));
  const Finished one = runProgram(temp.path(), {"--catalogue", database, "--find", "f300.txt"});
  EXPECT_EQ(linesOf(one.output).size(), static_cast<std::size_t>(runs));
}

}  // namespace
}  // namespace catlabel
