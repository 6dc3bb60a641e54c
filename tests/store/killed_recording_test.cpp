// A run killed while it commits its disk, at write after write of the
// catalogue's files: the catalogue then holds the disk's earlier record or
// its new one, whole, never a mix, and its index agrees with its table.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/catalogue_fixture.h"
#include "support/kill_at_rename.h"
#include "support/shell_commands.h"

namespace catlabel {
namespace {

using namespace testing;

constexpr int entriesPerRecord = 3000;

std::vector<FixtureEntry> namedEntries(const std::string& stem) {
  std::vector<FixtureEntry> entries;
  for (int index = 0; index < entriesPerRecord; ++index)
    entries.push_back({"\\DIR" + std::to_string(index / 500), stem + std::to_string(index) + ".TXT", "", 10});
  return entries;
}

// Staged apart, or written in place as a print run does when its disk is
// known as the walk starts.
void killRecordingsOf(bool knownAtStart) {
  if (!toolAvailable("sqlite3")) GTEST_SKIP() << "sqlite3 is not installed";
  TempDir temp;
  const std::string baseline = temp / "baseline.sqlite", database = temp / "catalogue.sqlite";
  {
    std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(baseline);
    recordDisk(*store, hostIdentity("/disk"), "Old", namedEntries("OLD"));
  }
  int killed = 0, whollyNew = 0;
  bool ended = false;
  for (int nth = 1; !ended && nth < 100000; nth += 1 + nth / 2) {
    SCOPED_TRACE("killed at write " + std::to_string(nth));
    // The catalogue is its file and its log, which may hold the last record.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(database + suffix);
    for (const char* suffix : {"", "-wal"})
      if (std::filesystem::exists(baseline + suffix))
        std::filesystem::copy_file(baseline + suffix, database + suffix,
                                   std::filesystem::copy_options::overwrite_existing);
    const KillOutcome outcome = killChildAtWriteTo(
        [&] {
          std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(database);
          recordDisk(*store, hostIdentity("/disk"), "New", namedEntries("NEW"), knownAtStart);
        },
        database, nth);
    if (outcome == KillOutcome::cannotTrace) GTEST_SKIP() << "ptrace is not permitted here";
    ended = outcome == KillOutcome::endedFirst;
    killed += outcome == KillOutcome::killedAtWrite;
    std::unique_ptr<CatalogueStore> store = openSqliteCatalogue(database);
    const std::size_t oldHits = store->find("old", entriesPerRecord + 1).size();
    const std::size_t newHits = store->find("new", entriesPerRecord + 1).size();
    const std::size_t unindexed = store->find("*.txt", 2 * entriesPerRecord + 1).size();
    EXPECT_TRUE((oldHits == entriesPerRecord && newHits == 0) || (oldHits == 0 && newHits == entriesPerRecord))
        << oldHits << " old and " << newHits << " new entries";
    EXPECT_EQ(unindexed, static_cast<std::size_t>(entriesPerRecord));
    ASSERT_EQ(store->disks().size(), 1u);
    EXPECT_EQ(store->disks()[0].title, newHits ? "New" : "Old");
    whollyNew += newHits != 0;
    EXPECT_EQ(outputOf(temp.path(), "sqlite3 catalogue.sqlite 'PRAGMA integrity_check' "
                                    "\"INSERT INTO folder_names(folder_names, rank) VALUES('integrity-check', 1)\""),
              "ok\n");
  }
  EXPECT_TRUE(ended);
  EXPECT_GT(killed, 5);
  EXPECT_GE(whollyNew, 1);  // the run that was not killed at least
}

TEST(KilledRecording, TheCatalogueKeepsTheEarlierRecordOrTheNewOneWhole) { killRecordingsOf(false); }

TEST(KilledRecording, WrittenInPlaceTheCatalogueKeepsTheEarlierRecordOrTheNewOneWhole) { killRecordingsOf(true); }

}  // namespace
}  // namespace catlabel
