// Two hundred batch runs at once append their listings to one --output
// file, and their lines to one standard error: every listing is whole and
// every line too.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/parallel_runs.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

constexpr int runCount = 200;
const std::string listingEnd = "Created by CATLABEL\r\n\r\n";

// Run n lists F<n>.TXT in its root and G<n>.TXT in SUB, and names a source
// that is not there.
std::vector<ParallelRun> listingRuns(const TempDir& temp, const std::string& to) {
  std::vector<ParallelRun> runs;
  for (int run = 0; run < runCount; ++run) {
    const std::string number = std::to_string(run), source = "source" + number;
    temp.file(source + "/F" + number + ".TXT", "f");
    temp.file(source + "/SUB/G" + number + ".TXT", "g");
    runs.push_back({{"--print", "--device", "disk", "--output", to, temp / source, temp / ("gone" + number)}});
  }
  return runs;
}

// The run whose files a listing holds; -1 when it is not one run's whole listing.
int runOfListing(const std::string& listing) {
  static const std::regex whole(
      " *\r\n *\r\n[^\r\n]*Total Disk Space[^\r\n]*\r\n"
      "A:\\\\ +1 BYTES\r\n +F([0-9]+) +\\.TXT[^\r\n]*\r\n\r\n"
      "A:\\\\SUB +1 BYTES\r\n +G([0-9]+) +\\.TXT[^\r\n]*\r\n\r\n"
      " 2 Files[^\r\n]*\r\nCreated by CATLABEL\r\n\r\n");
  std::smatch found;
  if (!std::regex_match(listing, found, whole)) return -1;
  if (found[1] != found[2]) return -1;
  return std::stoi(found[1]);
}

void expectWholeListings(const std::string& all) {
  std::set<int> runs;
  std::size_t start = 0;
  for (std::size_t end = all.find(listingEnd); end != std::string::npos; end = all.find(listingEnd, start)) {
    const std::string listing = all.substr(start, end + listingEnd.size() - start);
    const int run = runOfListing(listing);
    EXPECT_NE(run, -1) << listing;
    runs.insert(run);
    start = end + listingEnd.size();
  }
  EXPECT_EQ(start, all.size()) << "bytes after the last listing";
  EXPECT_EQ(runs.size(), static_cast<std::size_t>(runCount));
}

void expectWholeLines(const TempDir& temp, const std::string& errors) {
  const std::regex line("catlabel: " + temp.path() + "/gone([0-9]+): no such file or directory");
  std::set<std::string> sources;
  std::size_t start = 0;
  for (std::size_t end = errors.find('\n'); end != std::string::npos; end = errors.find('\n', start)) {
    const std::string text = errors.substr(start, end - start);
    std::smatch found;
    EXPECT_TRUE(std::regex_match(text, found, line)) << text;
    sources.insert(found[1]);
    start = end + 1;
  }
  EXPECT_EQ(start, errors.size());
  EXPECT_EQ(sources.size(), static_cast<std::size_t>(runCount));
}

TEST(ParallelListings, TwoHundredRunsToOneOutputAppendWholeListingsAndLines) {
  const struct {
    const char* to;  // --output
  } cases[] = {{"LIST.TXT"}, {"-"}};
  for (const auto& c : cases) {
    TempDir temp;
    const std::string output = temp / "LIST.TXT", errors = temp / "errors";
    const std::string to = std::string(c.to) == "-" ? "-" : output;
    const std::vector<RunEnd> ends = runSideBySideSharing(output, errors, listingRuns(temp, to));
    for (const RunEnd& end : ends) EXPECT_EQ(end.status, 1) << c.to;
    expectWholeListings(readHostFile(output));
    expectWholeLines(temp, readHostFile(errors));
  }
}

}  // namespace
}  // namespace catlabel::e2e
