// The SQLite catalogue through its interface: finding by glob, by text and
// inside archives; a disk catalogued again replacing only its own record;
// forgetting; duplicates; a recording that never commits; and files that
// are no catalogue, reported and left as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/catalogue_fixture.h"
#include "store/store_error.h"
#include "support/host_files.h"
#include "support/shell_commands.h"

namespace catlabel {
namespace {

using namespace testing;

const std::vector<FixtureEntry> workDisk = {
    {"\\", "REPORT.DOC", "Report for 1994.doc", 1200},
    {"\\", "BOOKS.ZIP", "books.zip", 5000},
    {"\\", "CHAP01.DOC", "", 700, true},
    {"\\", "CHAP02.DOC", "", 800, true},
    {"\\LETTERS", "MUM.TXT", "mum.txt", 90},
};
const std::vector<FixtureEntry> gamesDisk = {
    {"\\", "PONG.COM", "", 4000},
    {"\\OLD", "CHAP01.DOC", "chap01.doc", 700},
    {"\\OLD", "TETRIS.DOC", "", 40},
};

class SqliteStore : public ::testing::Test {
 protected:
  TempDir temp;
  std::string path = temp / "data/catlabel/catalogue.sqlite";
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(path);
};

TEST_F(SqliteStore, FindsByGlobByTextAndInsideArchivesOnTheRightDisk) {
  ASSERT_EQ(recordDisk(*store, hostIdentity("/work"), "Work", workDisk), 1);
  ASSERT_EQ(recordDisk(*store, hostIdentity("/games"), "Games", gamesDisk), 2);
  struct Case {
    const char* pattern;
    std::vector<std::string> hits;
  };
  const Case cases[] = {
      {"*.doc", {"1:\\Report for 1994.doc", "1:\\BOOKS.ZIP\\CHAP01.DOC", "1:\\BOOKS.ZIP\\CHAP02.DOC",
                 "2:\\OLD\\chap01.doc", "2:\\OLD\\TETRIS.DOC"}},
      {"chap?2*", {"1:\\BOOKS.ZIP\\CHAP02.DOC"}},
      {"port f", {"1:\\Report for 1994.doc"}},  // text within the long name
      {"REPORT.DOC", {"1:\\Report for 1994.doc"}},  // the 8.3 name also counts
      {"ng.c", {"2:\\PONG.COM"}},               // too short for the index: every name is read
      {"*.t?t", {"1:\\LETTERS\\mum.txt"}},
      {"tetris.doc", {"2:\\OLD\\TETRIS.DOC"}},
      {"nothing", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(hitsOf(*store, c.pattern), c.hits) << c.pattern;
  const std::vector<FoundEntry> found = store->find("mum", 10);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].diskTitle, "Work");
  EXPECT_EQ(found[0].entry.size, 90u);
  EXPECT_EQ(found[0].entry.modified, "1994-05-17 10:30:00");
  EXPECT_EQ(store->find("*", 3).size(), 3u);
}

TEST_F(SqliteStore, CataloguingADiskAgainReplacesOnlyItsRecordUnderItsNumber) {
  recordDisk(*store, hostIdentity("/work"), "Work", workDisk);
  recordDisk(*store, hostIdentity("/games"), "Games", gamesDisk);
  const int again = recordDisk(*store, hostIdentity("/work"), "Work again", {{"\\", "NEW.TXT", "new.txt", 1}});
  EXPECT_EQ(again, 1);
  EXPECT_EQ(hitsOf(*store, "report"), std::vector<std::string>{});
  EXPECT_EQ(hitsOf(*store, "new"), std::vector<std::string>{"1:\\new.txt"});
  EXPECT_EQ(hitsOf(*store, "chap01"), std::vector<std::string>{"2:\\OLD\\chap01.doc"});
  const std::vector<StoredDisk> disks = store->disks();
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0].title, "Work again");
  EXPECT_EQ(disks[0].fileCount, 1);
  // The index holds what its folders hold, and nothing more.
  EXPECT_TRUE(runIn(temp.path(), "sqlite3 " + shellQuoted(path) +
                                     " \"INSERT INTO folder_names(folder_names, rank) VALUES('integrity-check', 1)\""));
  int exported = 0;
  store->forEachEntry(std::nullopt, [&](const StoredDisk&, const StoredEntry&) { ++exported; });
  EXPECT_EQ(exported, 1 + static_cast<int>(gamesDisk.size()));
}

TEST_F(SqliteStore, AForgottenDiskIsGoneAndItsNumberIsNeverGivenAgain) {
  recordDisk(*store, hostIdentity("/work"), "Work", workDisk);
  recordDisk(*store, hostIdentity("/games"), "Games", gamesDisk);
  EXPECT_TRUE(store->forget(2));
  EXPECT_FALSE(store->forget(2));
  EXPECT_EQ(hitsOf(*store, "pong"), std::vector<std::string>{});
  EXPECT_EQ(recordDisk(*store, hostIdentity("/other"), "Other", {{"\\", "A.TXT", "", 1}}), 3);
  EXPECT_EQ(hitsOf(*store, "mum"), std::vector<std::string>{"1:\\LETTERS\\mum.txt"});
}

TEST_F(SqliteStore, DuplicatesAreTheSameNameAndSizeOnMoreThanOneDisk) {
  recordDisk(*store, hostIdentity("/work"), "Work", workDisk);
  recordDisk(*store, hostIdentity("/games"), "Games", gamesDisk);
  // The same name and size twice on one disk is no duplicate; another size neither.
  recordDisk(*store, hostIdentity("/third"), "Third",
             {{"\\", "TETRIS.DOC", "", 41}, {"\\A", "MUM.TXT", "", 90}, {"\\B", "MUM.TXT", "", 90}});
  const std::vector<DuplicateFile> duplicates = store->duplicates();
  ASSERT_EQ(duplicates.size(), 2u);
  EXPECT_EQ(duplicates[0].size, 700u);  // CHAP01.DOC, in an archive on one disk and a folder on another
  ASSERT_EQ(duplicates[0].copies.size(), 2u);
  EXPECT_EQ(duplicates[0].copies[0].diskNumber, 1);
  EXPECT_EQ(duplicates[0].copies[1].diskNumber, 2);
  EXPECT_EQ(duplicates[1].name, "mum.txt");
  EXPECT_EQ(duplicates[1].copies.size(), 3u);
}

TEST_F(SqliteStore, ARecordingThatIsNotCommittedLeavesTheEarlierRecord) {
  recordDisk(*store, hostIdentity("/work"), "Work", workDisk);
  {
    std::unique_ptr<DiskRecording> recording = store->recordDisk();
    recording->walkStarted();
    recording->entry(recorded({"\\", "HALF.TXT", "", 1}));
  }
  // A walk begun again (a report file written afresh) drops what the first gave.
  std::unique_ptr<DiskRecording> recording = store->recordDisk();
  recording->walkStarted();
  recording->entry(recorded({"\\", "FIRST.TXT", "", 1}));
  recording->walkStarted();
  recording->entry(recorded({"\\", "SECOND.TXT", "", 1}));
  EXPECT_EQ(hitsOf(*store, "mum"), std::vector<std::string>{"1:\\LETTERS\\mum.txt"});
  DiskFacts facts;
  facts.identity = hostIdentity("/again");
  EXPECT_EQ(recording->commit(facts), 2);
  EXPECT_EQ(hitsOf(*store, "*.txt"), (std::vector<std::string>{"1:\\LETTERS\\mum.txt", "2:\\SECOND.TXT"}));
}

TEST_F(SqliteStore, AFileThatIsNoCatalogueIsReportedWithItsPathAndLeftAsItWas) {
  store.reset();
  const std::string damaged = temp / "damaged.sqlite";
  const std::string bytes(8192, 'x');
  writeHostFile(damaged, bytes);
  try {
    openSqliteCatalogue(damaged);
    ADD_FAILURE() << "a damaged file was opened";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos) << error.what();
  }
  EXPECT_TRUE(readHostFile(damaged) == bytes);
  // Another program's SQLite file, and one from a newer catlabel.
  const std::string other = temp / "other.sqlite", newer = temp / "newer.sqlite";
  ASSERT_TRUE(runIn(temp.path(), "sqlite3 other.sqlite 'CREATE TABLE t(x); INSERT INTO t VALUES(1)'"));
  ASSERT_TRUE(runIn(temp.path(), "cp " + shellQuoted(path) + " newer.sqlite && sqlite3 newer.sqlite 'PRAGMA user_version = 99'"));
  for (const std::string& file : {other, newer}) {
    const std::string before = readHostFile(file);
    EXPECT_THROW(openSqliteCatalogue(file), StoreError) << file;
    EXPECT_TRUE(readHostFile(file) == before) << file << " was changed";
  }
}

}  // namespace
}  // namespace catlabel
