// The walk with worker threads reading ahead against the walk that reads
// every folder itself: the same report, and on a tree that changes while it
// is walked, neither lists anything that never existed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "catalog/program_disk.h"
#include "catalog_fixture.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

using Lines = std::vector<std::string>;

// A tree of nested folders, some with long names that take numeric tails,
// each folder with a few files.
void makeTree(const testing::TempDir& root) {
  const std::vector<std::string> folders = {"", "ALPHA", "ALPHA/INNER", "ALPHA/INNER/DEEPER", "ALPHA/Long folder one",
                                            "ALPHA/Long folder two", "BETA", "BETA/X1", "BETA/X2", "BETA/X2/Y",
                                            "Gamma folder", "Gamma folder/Sub"};
  for (std::size_t index = 0; index < folders.size(); ++index) {
    const std::string prefix = folders[index].empty() ? "" : folders[index] + "/";
    for (int file = 0; file < 6; ++file)
      root.file(prefix + "F" + std::to_string(file) + ".DAT", std::string(index * 7 + static_cast<std::size_t>(file), 'x'));
    root.file(prefix + "a long file name " + std::to_string(index) + ".text", "long");
  }
  for (int many = 0; many < 40; ++many) root.file("WIDE/D" + std::to_string(many) + "/ONE.TXT", "1");
}

// Forwards to the fixture's listing, and changes the tree before each head.
class ChangingOutput : public ListingOutput {
 public:
  ChangingOutput(ListingOutput& inner, std::function<void()> change) : inner_(inner), change_(std::move(change)) {}
  void directoryHead(const DirectoryListing& listing) override {
    change_();
    inner_.directoryHead(listing);
  }
  void directoryEntries(const DirectoryListing& listing) override { inner_.directoryEntries(listing); }
  void directoryEnd(const DirectoryListing& listing) override { inner_.directoryEnd(listing); }
  void directoryUnreadable(const DirectoryListing& listing) override { inner_.directoryUnreadable(listing); }

 private:
  ListingOutput& inner_;
  std::function<void()> change_;
};

struct WalkRun : testing::CatalogFixture {
  explicit WalkRun(unsigned workers) {
    disk.setReadAheadWorkers(workers);
    fileRun();
  }
  Lines walk(const std::string& root, ListingOutput* through = nullptr) {
    disk.mapDrive('A', root);
    disk.setDrive("A:");
    disk.changeDir("\\");
    scanDirectory(program, through ? *through : listing(), Step::runReportFile);
    return fileLines();
  }
};

TEST(ReadAheadWalk, ReportIsByteIdenticalToTheOneThreadWalk) {
  testing::TempDir root;
  makeTree(root);
  WalkRun plain(0);
  WalkRun ahead(3);
  const Lines expected = plain.walk(root.path());
  ASSERT_GT(expected.size(), 150u);
  EXPECT_EQ(ahead.walk(root.path()), expected);
  EXPECT_EQ(ahead.report.bytes(), plain.report.bytes());
  EXPECT_EQ(ahead.program.run.totalFiles, plain.program.run.totalFiles);
  EXPECT_EQ(ahead.disk.currentDir(), plain.disk.currentDir());
}

// The host paths of every file and folder that exists now, relative to the
// root, upper-cased as the 8.3 names of the listing show them.
void addExisting(const std::string& root, std::set<std::string>& existed) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    existed.insert(upperAscii(std::filesystem::relative(entry.path(), root).string()));
}

// The folders and files a report lists, as paths in the form addExisting
// gives ("" for the root).
std::set<std::string> listedPaths(const Lines& lines) {
  std::set<std::string> listed;
  std::string folder;
  for (const std::string& line : lines) {
    if (line.rfind("A:\\", 0) == 0) {
      folder = line.substr(3, line.find(' ') - 3);
      for (char& c : folder)
        if (c == '\\') c = '/';
      if (!folder.empty()) listed.insert(folder);
    } else if (line.size() > 16 && line.rfind("    ", 0) == 0 && line[4] != ' ') {
      const std::string name(trimTrailingBlanks(line.substr(4, 8)));
      const std::string extension(trimTrailingBlanks(line.substr(13, 3)));
      listed.insert((folder.empty() ? "" : folder + "/") + name + (extension.empty() ? "" : "." + extension));
    }
  }
  return listed;
}

// Before each folder's head, files ahead are removed and added, and a whole
// folder ahead is taken away and made again (the same name, another folder),
// so that readings made ahead are of folders that have changed since.
TEST(ReadAheadWalk, TreeChangedDuringTheWalkListsOnlyEntriesThatExisted) {
  for (unsigned workers : {0u, 3u}) {
    SCOPED_TRACE(workers);
    testing::TempDir root;
    for (int folder = 0; folder < 30; ++folder)
      for (int file = 0; file < 5; ++file)
        root.file("D" + std::to_string(folder) + "/SUB/F" + std::to_string(file) + ".DAT", "x");
    std::set<std::string> existed;
    addExisting(root.path(), existed);
    int step = 0;
    const auto change = [&] {
      const std::string ahead = root / ("D" + std::to_string((step + 3) % 30));
      std::filesystem::remove(ahead + "/SUB/F" + std::to_string(step % 5) + ".DAT");
      root.file("D" + std::to_string((step + 5) % 30) + "/NEW" + std::to_string(step) + ".DAT", "new");
      if (step % 4 == 0) {
        std::filesystem::remove_all(ahead + "/SUB");
        root.file("D" + std::to_string((step + 3) % 30) + "/SUB/REMADE.DAT", "again");
      }
      addExisting(root.path(), existed);
      ++step;
    };
    WalkRun run(workers);
    ChangingOutput output(run.listing(), change);
    const std::set<std::string> listed = listedPaths(run.walk(root.path(), &output));
    EXPECT_GT(listed.size(), 100u);
    for (const std::string& path : listed) EXPECT_TRUE(existed.contains(path)) << path;
  }
}

}  // namespace
}  // namespace catlabel
