// A batch call over a whole collection shared out among worker processes
// gives the output of one process: the listings to one --output whole and
// in source order, the same label positions taken, the standard error lines
// whole and in order, and the worst status.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e/collection_images.h"
#include "e2e/parallel_runs.h"
#include "pdf/pdf_capture.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

constexpr int imageCount = 1000;

struct CallOutput {
  int status = -1;
  std::string output, errors;
};

// The listing's foot carries the time of its run.
std::string withoutRunTimes(const std::string& listing) {
  static const std::regex runTime("[0-9]{2}-[0-9]{2}-[0-9]{4} +[0-9]{2}:[0-9]{2}:[0-9]{2}");
  return std::regex_replace(listing, runTime, "RUN TIME");
}

struct Collection {
  TempDir temp;
  std::vector<std::string> images;
  std::string manifest;

  explicit Collection(int count) {
    if (std::optional<std::vector<std::string>> made = makeCollection(temp, count)) images = std::move(*made);
    // Two sources that fail, among the others: one missing, one no disk at all.
    images.insert(images.begin() + count / 3, temp / "missing.img");
    images.insert(images.begin() + 2 * count / 3, temp.file("not-a-disk.img", "garbage"));
    manifest = manifestFile(temp, images);
  }

  CallOutput call(const std::string& name, const std::vector<std::string>& arguments) const {
    const std::string dir = temp.dir(name);
    std::vector<std::string> all{"--print", "--home", dir, "--catalogue", dir + "/catalogue.sqlite", "--from", manifest};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const std::vector<RunEnd> ends = runSideBySide(dir, {{all}});
    return {ends[0].status, readHostFile(dir + "/out.0"), readHostFile(dir + "/err.0")};
  }
};

TEST(CollectionJobs, EightWorkersListAThousandImagesAsOneDoes) {
  const Collection collection(imageCount);
  if (collection.images.size() < imageCount) GTEST_SKIP() << "mtools are not installed";
  const CallOutput one = collection.call("one", {"--device", "disk", "--output", "-", "--jobs", "1"});
  const CallOutput eight = collection.call("eight", {"--device", "disk", "--output", "-", "--jobs", "8"});
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(eight.status, 1);
  ASSERT_FALSE(one.output.empty());
  EXPECT_TRUE(withoutRunTimes(one.output) == withoutRunTimes(eight.output)) << "the listings differ";
  EXPECT_EQ(one.errors, eight.errors);
  EXPECT_EQ(std::count(one.errors.begin(), one.errors.end(), '\n'), 2) << one.errors;
  // Each listing in source order: D0000 first, D0999 last.
  std::vector<std::string> names;
  static const std::regex name("D([0-9]{4}) +\\.TXT");
  for (std::sregex_iterator at(eight.output.begin(), eight.output.end(), name), end; at != end; ++at)
    names.push_back((*at)[1]);
  ASSERT_EQ(names.size(), static_cast<std::size_t>(imageCount));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// Format 3 is a 5196 label, nine to a sheet; a thousand labels are 111
// sheets and one label.
TEST(CollectionJobs, EightWorkersTakeTheSameLabelPositionsAsOne) {
  const Collection collection(imageCount);
  if (collection.images.size() < imageCount) GTEST_SKIP() << "mtools are not installed";
  const auto labels = [&](const std::string& name, const std::string& jobs) {
    const std::string port = collection.temp / (name + ".prn");
    const CallOutput call = collection.call(
        name, {"--no-record", "--device", "avery", "--format", "3", "--port", "LPT1=" + port, "--jobs", jobs});
    EXPECT_EQ(call.status, 1) << call.errors;
    std::vector<std::string> positions;
    const std::string stream = readHostFile(port);
    static const std::regex command("\x1B&a[0-9]+l[0-9]+R");
    for (std::sregex_iterator at(stream.begin(), stream.end(), command), end; at != end; ++at)
      positions.push_back(at->str());
    std::sort(positions.begin(), positions.end());
    return std::pair(positions, readHostFile(collection.temp / (name + "/CATLABEL.AVY")));
  };
  const auto one = labels("one", "1"), eight = labels("eight", "8");
  EXPECT_EQ(one.first.size(), static_cast<std::size_t>(imageCount));
  EXPECT_EQ(one.first, eight.first);
  EXPECT_EQ(one.second, eight.second);
}

// The workers' documents of one pdf: port would each replace the others':
// such a call catalogues in one process, and says so.
TEST(CollectionJobs, APdfPortKeepsEveryLabelInItsOneDocument) {
  const Collection collection(20);
  if (collection.images.size() < 20) GTEST_SKIP() << "mtools are not installed";
  const std::string pdf = collection.temp / "labels.pdf";
  const CallOutput call = collection.call(
      "pdf", {"--no-record", "--device", "avery", "--format", "3", "--port", "LPT1=pdf:" + pdf, "--jobs", "4"});
  EXPECT_EQ(call.status, 1);
  EXPECT_EQ(call.errors.find("catlabel: --jobs: a pdf: port makes one document of the whole call, so its sources are "
                             "catalogued in one process\n"),
            0u)
      << call.errors;
  EXPECT_EQ(pdf::testing::pdfPageCount(readHostFile(pdf)), 3) << "20 labels, 9 to a sheet";
}

}  // namespace
}  // namespace catlabel::e2e
