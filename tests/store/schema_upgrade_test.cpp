// A catalogue written by the first version of the tables, a row per entry,
// opened by this one: its disks keep their numbers and their entries, found
// as before, and the numbers go on from where they were. A folder whose
// entries are damaged is reported with the catalogue's path, and its disk
// can be catalogued again.
#include <gtest/gtest.h>

#include "store/catalogue_fixture.h"
#include "store/store_error.h"
#include "support/host_files.h"
#include "support/shell_commands.h"

namespace catlabel {
namespace {

using namespace testing;

// The first version's tables, and two disks as it kept them (a third was
// forgotten): a ZIP with a member, own names and 8.3 names alike.
constexpr const char* firstVersionFile = R"sql(
CREATE TABLE disks (number INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, title TEXT NOT NULL,
  label TEXT NOT NULL, source TEXT NOT NULL, total_bytes INTEGER NOT NULL, free_bytes INTEGER NOT NULL,
  file_count INTEGER NOT NULL, catalogued TEXT NOT NULL, first_entry INTEGER NOT NULL, last_entry INTEGER NOT NULL);
CREATE TABLE folders (id INTEGER PRIMARY KEY, disk INTEGER NOT NULL, path TEXT NOT NULL,
  first_entry INTEGER NOT NULL, last_entry INTEGER NOT NULL);
CREATE INDEX folders_by_disk ON folders(disk);
CREATE TABLE entries (id INTEGER PRIMARY KEY, disk INTEGER NOT NULL, folder INTEGER NOT NULL,
  short_name TEXT NOT NULL, long_name TEXT, size INTEGER NOT NULL, modified INTEGER NOT NULL,
  attributes INTEGER NOT NULL, archive INTEGER);
CREATE VIRTUAL TABLE folder_names USING fts5(names, tokenize='trigram', detail='none');
INSERT INTO disks VALUES (1, 'host:1234-uuid:/work', 'Work', '', '/mnt/work', 0, 0, 4, '2026-12-01 10:00:00', 1, 4);
INSERT INTO disks VALUES (3, 'host:1234-uuid:/games', 'Games', '', '/mnt/games', 0, 0, 1, '2026-12-02 10:00:00', 5, 5);
INSERT INTO sqlite_sequence VALUES ('disks', 3);
INSERT INTO folders VALUES (1, 1, '\', 1, 3), (2, 1, '\LETTERS', 4, 4), (3, 3, '\OLD', 5, 5);
INSERT INTO entries VALUES (1, 1, 1, 'REPORT.DOC', 'Report for 1994.doc', 1200, 19940517103000, 32, NULL),
  (2, 1, 1, 'BOOKS.ZIP', 'books.zip', 5000, 19940517103000, 33, NULL),
  (3, 1, 1, 'CHAP01.DOC', NULL, 700, 19940517103000, 0, 2),
  (4, 1, 2, 'MUM.TXT', 'mum.txt', 90, 19940517103000, 32, NULL),
  (5, 3, 3, 'TETRIS.DOC', NULL, 40, 19940517103000, 32, NULL);
INSERT INTO folder_names (rowid, names) VALUES (1, 'Report for 1994.doc/REPORT.DOC' || char(10) ||
  'books.zip/BOOKS.ZIP' || char(10) || 'CHAP01.DOC' || char(10)), (2, 'mum.txt/MUM.TXT' || char(10)),
  (3, 'TETRIS.DOC' || char(10));
PRAGMA user_version = 1;
)sql";

class SchemaUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!toolAvailable("sqlite3")) GTEST_SKIP() << "sqlite3 is not installed";
    writeHostFile(temp / "old.sql", firstVersionFile);
    ASSERT_TRUE(runIn(temp.path(), "sqlite3 old.sqlite < old.sql"));
  }
  TempDir temp;
  std::string path = temp / "old.sqlite";
};

TEST_F(SchemaUpgrade, AFirstVersionCatalogueKeepsItsDisksAndEntries) {
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(path);
  EXPECT_EQ(hitsOf(*store, "*.doc"), (std::vector<std::string>{"1:\\Report for 1994.doc", "1:\\BOOKS.ZIP\\CHAP01.DOC",
                                                              "3:\\OLD\\TETRIS.DOC"}));
  EXPECT_EQ(hitsOf(*store, "mum"), std::vector<std::string>{"1:\\LETTERS\\mum.txt"});
  std::vector<std::string> exported;
  store->forEachEntry(1, [&](const StoredDisk& disk, const StoredEntry& entry) {
    exported.push_back(disk.title + " " + entry.folder + " " + entry.shortName + " " + entry.modified + " " +
                       entry.attributes);
  });
  EXPECT_EQ(exported, (std::vector<std::string>{"Work \\ REPORT.DOC 1994-05-17 10:30:00 A",
                                                "Work \\ BOOKS.ZIP 1994-05-17 10:30:00 RA",
                                                "Work \\ CHAP01.DOC 1994-05-17 10:30:00 ",
                                                "Work \\LETTERS MUM.TXT 1994-05-17 10:30:00 A"}));
  EXPECT_EQ(recordDisk(*store, hostIdentity("/new"), "New", {{"\\", "NEW.DOC", "", 1}}), 4);
  EXPECT_EQ(recordDisk(*store, hostIdentity("/games"), "Games", {{"\\", "PONG.COM", "", 1}}), 3);
  EXPECT_TRUE(hitsOf(*store, "tetris").empty());
  store.reset();
  EXPECT_EQ(outputOf(temp.path(), "sqlite3 old.sqlite 'PRAGMA user_version' 'PRAGMA integrity_check' "
                                  "\"INSERT INTO folder_names(folder_names, rank) VALUES('integrity-check', 1)\""),
            "2\nok\n");
}

TEST_F(SchemaUpgrade, DamagedEntriesAreReportedWithTheCataloguesPath) {
  openSqliteCatalogue(path).reset();
  ASSERT_TRUE(runIn(temp.path(), "sqlite3 old.sqlite \"UPDATE folders SET entries = x'0020ff' WHERE path = '\\\\OLD'\""));
  std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(path);
  try {
    store->find("*", 100);
    ADD_FAILURE() << "damaged entries were read";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
  EXPECT_EQ(hitsOf(*store, "mum"), std::vector<std::string>{"1:\\LETTERS\\mum.txt"});
  // Catalogued again, the disk replaces its damaged record.
  EXPECT_EQ(recordDisk(*store, hostIdentity("/games"), "Games", {{"\\", "PONG.COM", "", 1}}), 3);
  EXPECT_EQ(hitsOf(*store, "*o*"), (std::vector<std::string>{"1:\\Report for 1994.doc", "1:\\books.zip",
                                                            "1:\\BOOKS.ZIP\\CHAP01.DOC", "3:\\PONG.COM"}));
  store.reset();
  EXPECT_EQ(outputOf(temp.path(), "sqlite3 old.sqlite \"INSERT INTO folder_names(folder_names, rank) "
                                  "VALUES('integrity-check', 1)\" 'PRAGMA integrity_check'"),
            "ok\n");
}

}  // namespace
}  // namespace catlabel
