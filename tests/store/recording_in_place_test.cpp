// A recording that knows its disk as the walk starts writes the record in
// place under the catalogue's write lock: it keeps what a staged recording
// keeps, gives the lock up rather than keep another run waiting, and
// leaves the catalogue as it was when the walk was of another disk or the
// run ended without a commit.
#include <gtest/gtest.h>

#include <thread>

#include "store/catalogue_fixture.h"
#include "store/sqlite_database.h"
#include "store/store_error.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

using namespace testing;

std::unique_ptr<DiskRecording> walkedRecording(CatalogueStore& store, const VolumeIdentity* expected,
                                               const std::vector<FixtureEntry>& entries) {
  std::unique_ptr<DiskRecording> recording = store.recordDisk();
  if (expected) recording->expectDisk([identity = *expected] { return identity; });
  recording->walkStarted();
  for (const FixtureEntry& entry : entries) recording->entry(recorded(entry));
  return recording;
}

int commitAs(DiskRecording& recording, const VolumeIdentity& identity, const std::string& title) {
  DiskFacts facts;
  facts.identity = identity;
  facts.title = title;
  facts.source = identity.source;
  return recording.commit(facts);
}

int recordStaged(CatalogueStore& store, const VolumeIdentity& identity, const std::string& title,
                 const std::vector<FixtureEntry>& entries) {
  return recordDisk(store, identity, title, entries);
}

// Every entry with its disk, folder, archive and names.
std::vector<std::string> contentOf(CatalogueStore& store) {
  std::vector<std::string> rows;
  store.forEachEntry(std::nullopt, [&](const StoredDisk& disk, const StoredEntry& entry) {
    rows.push_back(std::to_string(disk.number) + " " + disk.title + " " + entry.folder + " [" + entry.archive + "] " +
                   entry.shortName + " " + entry.longName + " " + std::to_string(entry.size));
  });
  return rows;
}

const std::vector<FixtureEntry> firstDisk = {
    {"\\", "README.TXT", "", 10},   {"\\DOCS", "PACK.ZIP", "", 300}, {"\\DOCS", "LETTER.DOC", "letter.doc", 20, true},
    {"\\DOCS", "NOTES.TXT", "", 30}, {"\\SRC", "MAIN.C", "", 40}};
const std::vector<FixtureEntry> secondDisk = {{"\\", "GAME.EXE", "", 50}, {"\\SAVES", "SLOT1.SAV", "", 60}};
const std::vector<FixtureEntry> firstDiskAgain = {{"\\", "README.TXT", "", 11}, {"\\NEW", "CHANGES.TXT", "", 70}};

TEST(RecordingInPlace, KeepsWhatAStagedRecordingKeeps) {
  std::vector<std::string> content[2], hits[2];
  for (const bool inPlace : {false, true}) {
    TempDir temp;
    std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(temp / "catalogue.sqlite");
    const auto record = inPlace ? recordKnownDisk : recordStaged;
    EXPECT_EQ(record(*store, hostIdentity("/a"), "First", firstDisk), 1);
    EXPECT_EQ(record(*store, hostIdentity("/b"), "Second", secondDisk), 2);
    EXPECT_EQ(record(*store, hostIdentity("/a"), "First again", firstDiskAgain), 1);
    EXPECT_EQ(record(*store, hostIdentity("/b"), "Second", secondDisk), 2);
    content[inPlace] = contentOf(*store);
    for (const char* pattern : {"letter", "*.txt", "slot", "readme"})
      for (const std::string& hit : hitsOf(*store, pattern)) hits[inPlace].push_back(hit);
  }
  EXPECT_EQ(content[1], content[0]);
  EXPECT_EQ(hits[1], hits[0]);
  EXPECT_EQ(hits[1], (std::vector<std::string>{"1:\\README.TXT", "1:\\NEW\\CHANGES.TXT", "2:\\SAVES\\SLOT1.SAV",
                                               "1:\\README.TXT"}));
}

TEST(RecordingInPlace, AnArchiveMemberBelongsToItsArchive) {
  TempDir temp;
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(temp / "catalogue.sqlite");
  recordKnownDisk(*store, hostIdentity("/b"), "Second", secondDisk);
  recordKnownDisk(*store, hostIdentity("/a"), "First", firstDisk);
  EXPECT_EQ(hitsOf(*store, "letter"), std::vector<std::string>{"2:\\DOCS\\PACK.ZIP\\letter.doc"});
}

TEST(RecordingInPlace, AWalkOfAnotherDiskThanExpectedLeavesTheExpectedOne) {
  TempDir temp;
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(temp / "catalogue.sqlite");
  recordDisk(*store, hostIdentity("/a"), "First", firstDisk);
  const VolumeIdentity expected = hostIdentity("/a");
  std::unique_ptr<DiskRecording> recording = walkedRecording(*store, &expected, secondDisk);
  EXPECT_EQ(commitAs(*recording, hostIdentity("/b"), "Second"), 2);
  EXPECT_EQ(hitsOf(*store, "main"), std::vector<std::string>{"1:\\SRC\\MAIN.C"});
  EXPECT_EQ(hitsOf(*store, "slot"), std::vector<std::string>{"2:\\SAVES\\SLOT1.SAV"});
  EXPECT_EQ(store->disks().size(), 2u);
}

TEST(RecordingInPlace, ARunEndedWithoutCommitLeavesTheEarlierRecordAndTheLock) {
  TempDir temp;
  const std::string path = temp / "catalogue.sqlite";
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(path);
  recordDisk(*store, hostIdentity("/a"), "First", firstDisk);
  const VolumeIdentity expected = hostIdentity("/a");
  walkedRecording(*store, &expected, firstDiskAgain).reset();
  EXPECT_EQ(hitsOf(*store, "main"), std::vector<std::string>{"1:\\SRC\\MAIN.C"});
  EXPECT_TRUE(hitsOf(*store, "changes").empty());
  SqliteDatabase other(path);
  other.waitWhenBusy(false);
  EXPECT_NO_THROW(other.execute("BEGIN IMMEDIATE; COMMIT"));
}

// Once the recording holds the write lock, which it takes on a thread of its own.
void awaitWriteLock(const std::string& path) {
  SqliteDatabase other(path);
  other.waitWhenBusy(false);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    try {
      other.execute("BEGIN IMMEDIATE; COMMIT");
    } catch (const StoreError&) {
      return;
    }
    // Far apart beside the moment the probe holds the lock, so that it does
    // not keep the recording from taking it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  FAIL() << "the recording never took the write lock";
}

// A walk that pauses with the lock held: the other run's commit waits for
// it to be let go, and both disks end up whole.
TEST(RecordingInPlace, AnotherRunCommitsWhileALongWalkGoesOn) {
  TempDir temp;
  const std::string path = temp / "catalogue.sqlite";
  std::unique_ptr<CatalogueStore> first = openSqliteCatalogue(path), second = openSqliteCatalogue(path);
  recordDisk(*first, hostIdentity("/a"), "First", firstDisk);
  const VolumeIdentity expected = hostIdentity("/a");
  std::unique_ptr<DiskRecording> longWalk = walkedRecording(*first, &expected, firstDiskAgain);
  awaitWriteLock(path);
  EXPECT_EQ(recordKnownDisk(*second, hostIdentity("/b"), "Second", secondDisk), 2);
  longWalk->entry(recorded({"\\NEW", "LATE.TXT", "", 80}));
  EXPECT_EQ(commitAs(*longWalk, hostIdentity("/a"), "First again"), 1);
  EXPECT_EQ(hitsOf(*first, "*.txt"), (std::vector<std::string>{"1:\\README.TXT", "1:\\NEW\\CHANGES.TXT",
                                                              "1:\\NEW\\LATE.TXT"}));
  EXPECT_EQ(hitsOf(*first, "slot"), std::vector<std::string>{"2:\\SAVES\\SLOT1.SAV"});
  EXPECT_TRUE(hitsOf(*first, "main").empty());
}

// Twelve folders of forty names, each name unique to its folder: a few
// chunks of the index. Folder 5 is renamed file by file in the second
// catalogue.
std::vector<FixtureEntry> manyFolders(bool fifthRenamed) {
  std::vector<FixtureEntry> entries;
  for (int folder = 0; folder < 12; ++folder)
    for (int file = 0; file < 40; ++file) {
      const std::string stem = (folder == 5 && fifthRenamed ? "renamed" : "name") + std::to_string(folder);
      entries.push_back({"\\F" + std::to_string(folder), "F" + std::to_string(file) + ".TXT",
                         stem + "x" + std::to_string(file) + " file.txt", 1});
    }
  return entries;
}

// How many rows of the index itself hold the text, whether or not a chunk
// still points at them.
std::string indexRowsHolding(const TempDir& temp, const std::string& text) {
  std::string trigrams;
  for (std::size_t at = 0; at + 3 <= text.size(); ++at)
    trigrams += (at == 0 ? "" : " AND ") + std::string("\\\"") + text.substr(at, 3) + "\\\"";
  return outputOf(temp.path(), "sqlite3 catalogue.sqlite \"SELECT count(*) FROM folder_names WHERE folder_names "
                               "MATCH '" + trigrams + "'\"");
}

// A disk catalogued again keeps the index's rows of the chunks whose names
// came again, and takes out the others: nothing of the earlier names is
// left in the index, and once the disk is forgotten nothing at all.
TEST(RecordingInPlace, ACatalogueAgainKeepsTheIndexRowsOfNamesThatCameAgain) {
  if (!toolAvailable("sqlite3")) GTEST_SKIP() << "sqlite3 is not installed";
  TempDir temp;
  {
    std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(temp / "catalogue.sqlite");
    recordKnownDisk(*store, hostIdentity("/a"), "First", manyFolders(false));
    ASSERT_EQ(hitsOf(*store, "name5x7 ").size(), 1u);
    recordKnownDisk(*store, hostIdentity("/a"), "First again", manyFolders(true));
    EXPECT_TRUE(hitsOf(*store, "name5x").empty());
    EXPECT_EQ(hitsOf(*store, "renamed5x7 "), std::vector<std::string>{"1:\\F5\\renamed5x7 file.txt"});
    EXPECT_EQ(hitsOf(*store, "name11x39"), std::vector<std::string>{"1:\\F11\\name11x39 file.txt"});
    EXPECT_EQ(hitsOf(*store, "*file.txt").size(), 480u);
  }
  EXPECT_EQ(indexRowsHolding(temp, "name5x"), "0\n");
  EXPECT_NE(indexRowsHolding(temp, "name11x"), "0\n");
  {
    std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(temp / "catalogue.sqlite");
    EXPECT_TRUE(store->forget(1));
  }
  for (const char* text : {"name11x", "name0x", "renamed5x", "file"}) EXPECT_EQ(indexRowsHolding(temp, text), "0\n") << text;
}

}  // namespace
}  // namespace catlabel
