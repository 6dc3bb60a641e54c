#include <gtest/gtest.h>

#include "catalog/directory_walk.h"
#include "catalog_fixture.h"
#include "heap_peak.h"
#include "output/report_file_listing.h"
#include "memory_tree.h"

namespace catlabel {
namespace {

class DiscardSink : public ByteSink {
 public:
  std::size_t writeSome(std::string_view bytes) override {
    written += bytes.size();
    return bytes.size();
  }
  std::size_t written = 0;
};

// Three levels of directories, each with the same 100 files; only the
// number of directories differs.
std::size_t peakForTree(int fanOut) {
  testing::CatalogFixture fixture;
  DiscardSink sink;
  TextColumns columns(sink);
  ReportFileListing listing(fixture.program, columns, fixture.questions);
  fixture.program.run.modeText = "FILE";
  testing::MemoryTree tree;
  auto fill = [&](const std::string& path) {
    tree.directory(path);
    for (int index = 0; index < 100; ++index) tree.file(path, "FILE" + std::to_string(index) + ".DAT", 1000);
  };
  fill("\\");
  for (int outer = 0; outer < fanOut; ++outer) {
    const std::string middle = "\\D" + std::to_string(outer);
    fill(middle);
    for (int inner = 0; inner < fanOut; ++inner) fill(middle + "\\E" + std::to_string(inner));
  }
  tree.entered.reserve(static_cast<std::size_t>(fanOut * fanOut + fanOut));
  testing::resetHeapPeak();
  scanDirectory(fixture.program, tree, listing);
  EXPECT_EQ(fixture.program.run.totalFiles, 100 * (1 + fanOut + fanOut * fanOut));
  return testing::heapPeakSinceReset();
}

TEST(WalkMemory, PeakDoesNotGrowWithTheNumberOfDirectories) {
  const std::size_t small = peakForTree(3);   // 13 directories, 1,300 files
  const std::size_t large = peakForTree(30);  // 931 directories, 93,100 files
  EXPECT_GT(small, 0u);
  // Only the sub-directory names of the path above add to the large tree's peak.
  EXPECT_LT(large, small + small / 4) << small << " " << large;
}

}  // namespace
}  // namespace catlabel
