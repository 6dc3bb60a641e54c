// The catalogue from the command line, with the real program: three fixture
// disks (a host folder, a FAT diskette made by mtools, a CD made by
// xorriso) recorded by --print runs and found again on the right disk; a
// disk catalogued again after a change; the export read back by a JSON and
// a CSV reader; --no-record; and a damaged catalogue, reported and kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/catalogue_runs.h"
#include "support/disk_images.h"
#include "support/shell_commands.h"
#include "support/small_tmpfs.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

class CatalogueCommands : public ::testing::Test {
 protected:
  TempDir temp;
  std::string database = temp / "data/catalogue.sqlite";
  std::string home = temp.dir("home");

  Finished catalogue(const std::string& source, const std::string& title, const Lines& more = {}) {
    Lines arguments = {"--print", "--home", home, "--catalogue", database, "--device", "disk", "--archives",
                       "--output", temp / "listing.txt", "--title", title};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back(source);
    return runProgram(temp.path(), arguments);
  }
  Finished ask(const Lines& query) {
    Lines arguments = {"--catalogue", database};
    arguments.insert(arguments.end(), query.begin(), query.end());
    return runProgram(temp.path(), arguments);
  }
  Lines found(const std::string& pattern) { return leadingFields(ask({"--find", pattern}).output, 3); }

  std::string hostFolder() {
    const std::string folder = temp.dir("folder");
    temp.file("folder/Letters/Mum letter.txt", "dear mum");
    temp.file("folder/report.doc", "report");
    temp.file("work/chap01.txt", "chapter one");
    EXPECT_TRUE(runIn(temp / "work", "zip -q -X " + shellQuoted(folder + "/books.zip") + " chap01.txt"));
    return folder;
  }
  std::string floppy(const std::string& name, const std::string& serial) {
    const std::string image = temp / name;
    EXPECT_TRUE(runUtc(temp.path(), "mformat -C -f 1440 -N " + serial + " -v FLOPPY -i " + shellQuoted(image) + " ::"));
    const FatImage fat{image, image};
    EXPECT_TRUE(mtools(fat, "mmd", "::/GAMES"));
    EXPECT_TRUE(copyIn(fat, "::/GAMES/PONG.COM", "pong"));
    EXPECT_TRUE(copyIn(fat, "::/CHAP02.TXT", "chapter two"));
    return image;
  }
  std::string cd() {
    temp.file("cd/Photos/holiday.jpg", "jpeg");
    temp.file("cd/CHAP03.TXT", "chapter three");
    EXPECT_TRUE(runIn(temp.path(), "xorriso -as mkisofs -quiet -J -V 'MY CD' -o CD.ISO cd"));
    return temp / "CD.ISO";
  }
};

bool fixtureToolsAvailable() {
  return toolAvailable("mformat") && toolAvailable("xorriso") && toolAvailable("zip") && toolAvailable("sqlite3");
}

TEST_F(CatalogueCommands, ThreeDisksAreFoundOnTheRightOneAndACatalogueAgainReplacesOnlyItsOwn) {
  if (!fixtureToolsAvailable()) GTEST_SKIP() << "mtools, xorriso, zip or sqlite3 is not installed";
  const std::string folder = hostFolder();
  ASSERT_EQ(catalogue(folder, "Home").status, 0);
  ASSERT_EQ(catalogue(floppy("FLOPPY.IMG", "1234ABCD"), "Games").status, 0);
  ASSERT_EQ(catalogue(cd(), "Photo CD").status, 0);

  EXPECT_EQ(found("chap*"), (Lines{"1\tHome\t\\BOOKS.ZIP\\chap01.txt", "2\tGames\t\\CHAP02.TXT", "3\tPhoto CD\t\\CHAP03.TXT"}));
  EXPECT_EQ(found("oliday"), Lines{"3\tPhoto CD\t\\PHOTOS\\holiday.jpg"});  // its Joliet name
  EXPECT_EQ(found("*.com"), Lines{"2\tGames\t\\GAMES\\PONG.COM"});
  EXPECT_EQ(found("mum let"), Lines{"1\tHome\t\\LETTERS\\Mum letter.txt"});
  const Finished none = ask({"--find", "nowhere"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.output, "");
  EXPECT_EQ(ask({"--find", "chap01"}).status, 0);

  // The folder changes and is catalogued again; the other disks keep theirs.
  std::filesystem::remove(folder + "/report.doc");
  temp.file("folder/new notes.txt", "new");
  ASSERT_EQ(catalogue(folder, "Home again").status, 0);
  EXPECT_EQ(found("report"), Lines{});
  EXPECT_EQ(found("notes"), Lines{"1\tHome again\t\\new notes.txt"});
  EXPECT_EQ(found("chap*"),
            (Lines{"1\tHome again\t\\BOOKS.ZIP\\chap01.txt", "2\tGames\t\\CHAP02.TXT", "3\tPhoto CD\t\\CHAP03.TXT"}));
  // Another diskette of the same label but its own serial number is another disk.
  ASSERT_EQ(catalogue(floppy("OTHER.IMG", "5678EF01"), "Games too").status, 0);
  EXPECT_EQ(leadingFields(ask({"--disks"}).output, 2), (Lines{"1\tHome again", "2\tGames", "3\tPhoto CD", "4\tGames too"}));
  EXPECT_EQ(leadingFields(ask({"--duplicates"}).output, 3),
            (Lines{"CHAP02.TXT\t11\t2", "CHAP02.TXT\t11\t4", "PONG.COM\t4\t2", "PONG.COM\t4\t4"}));
  EXPECT_EQ(ask({"--forget", "4"}).status, 0);
  EXPECT_EQ(ask({"--forget", "4"}).status, 1);
  EXPECT_EQ(found("pong"), Lines{"2\tGames\t\\GAMES\\PONG.COM"});
}

TEST_F(CatalogueCommands, TheExportReadsBackAsOneJsonObjectAndOneCsvRowPerEntry) {
  if (!fixtureToolsAvailable() || !toolAvailable("jq") || !toolAvailable("python3")) GTEST_SKIP() << "tools missing";
  const std::string folder = hostFolder();
  temp.file("folder/caf\xC3\xA9, \"quoted\".txt", "x");
  ASSERT_TRUE(runIn(folder, "mv report.doc .report.doc && chmod a-w .report.doc"));
  ASSERT_EQ(catalogue(folder, "Disk A, 1").status, 0);
  ASSERT_EQ(catalogue(floppy("FLOPPY.IMG", "1234ABCD"), "Games").status, 0);
  const Finished jsonl = ask({"--export", "jsonl"});
  const Finished csv = ask({"--export", "csv"});
  ASSERT_EQ(jsonl.status, 0);
  ASSERT_EQ(csv.status, 0);
  writeHostFile(temp / "export.jsonl", jsonl.output);
  writeHostFile(temp / "export.csv", csv.output);
  EXPECT_EQ(linesOf(jsonl.output).size(), 7u);  // 4 files and a member, and 2 files on the diskette
  EXPECT_EQ(outputOf(temp.path(), "jq -c . export.jsonl | wc -l"), "7\n");
  EXPECT_EQ(outputOf(temp.path(), "jq -r 'select(.archive == \"BOOKS.ZIP\") | .long_name' export.jsonl"), "chap01.txt\n");
  EXPECT_EQ(outputOf(temp.path(), "jq -r 'select(.attributes != \"\") | .long_name + \" \" + .attributes' export.jsonl"),
            ".report.doc RH\nCHAP02.TXT A\nPONG.COM A\n");  // mtools sets the archive bit
  const std::string compare =
      "python3 -c 'import csv, json, sys\n"
      "rows = list(csv.DictReader(open(\"export.csv\", encoding=\"utf-8\", newline=\"\")))\n"
      "objects = [json.loads(line) for line in open(\"export.jsonl\", encoding=\"utf-8\")]\n"
      "same = [{k: (\"\" if v is None else str(v)) for k, v in o.items()} for o in objects] == rows\n"
      "print(len(rows), same, sorted({r[\"title\"] for r in rows}), [r[\"long_name\"] for r in rows if \"caf\" in r[\"long_name\"]])'";
  EXPECT_EQ(outputOf(temp.path(), compare),
            "7 True ['Disk A, 1', 'Games'] ['caf\xC3\xA9, \"quoted\".txt']\n");
  const Finished one = ask({"--export", "jsonl", "--disk", "2"});
  EXPECT_EQ(linesOf(one.output).size(), 2u);
}

TEST_F(CatalogueCommands, NoRecordLeavesTheCatalogueAndADamagedOneIsReportedAndKept) {
  if (!toolAvailable("zip")) GTEST_SKIP() << "zip is not installed";
  const std::string folder = hostFolder();
  ASSERT_EQ(catalogue(folder, "Home", {"--no-record"}).status, 0);
  EXPECT_EQ(ask({"--disks"}).output, "");

  const std::string damaged(4096, '\x5A');
  writeHostFile(database, damaged);
  const Finished run = catalogue(folder, "Home");
  EXPECT_EQ(run.status, 1);  // listed, but not kept as asked
  EXPECT_NE(readHostFile(temp / "listing.txt").find("REPORT  .DOC"), std::string::npos);
  EXPECT_NE(run.errors.find(database), std::string::npos) << run.errors;
  const Finished query = ask({"--find", "report"});
  EXPECT_EQ(query.status, 3);
  EXPECT_NE(query.errors.find(database), std::string::npos) << query.errors;
  EXPECT_TRUE(readHostFile(database) == damaged);
}

// catlabel.conf's keys choose as the options do: "record = no" keeps the run
// out, "catalogue = FILE" names the database the runs record into.
TEST_F(CatalogueCommands, TheSettingsFileTurnsRecordingOffOrNamesTheCatalogue) {
  const std::string folder = hostFolder();
  writeHostFile(home + "/catlabel.conf", "record = no\ncatalogue = " + database + "\n");
  const Lines run = {"--print", "--home", home, "--device", "disk", "--output", temp / "listing.txt", folder};
  ASSERT_EQ(runProgram(temp.path(), run).status, 0);
  EXPECT_FALSE(std::filesystem::exists(database));

  writeHostFile(home + "/catlabel.conf", "# where the disks are kept\ncatalogue = " + database + "\n");
  ASSERT_EQ(runProgram(temp.path(), run).status, 0);
  EXPECT_EQ(found("report"), Lines{"1\t\t\\report.doc"});
}

// A catalogue whose disk fills while a disk is put in: the listing is whole,
// the run says it kept nothing, and the disks recorded before are all there.
TEST_F(CatalogueCommands, ACatalogueOnAFullDiskKeepsItsEarlierDisksAndTheListingIsWhole) {
  if (!toolAvailable("zip")) GTEST_SKIP() << "zip is not installed";
  const SmallTmpfs small("256k");
  if (!small.unavailable().empty()) GTEST_SKIP() << small.unavailable();
  database = small.path() + "/catalogue.sqlite";
  ASSERT_EQ(catalogue(hostFolder(), "Home").status, 0);
  const std::string big = temp.dir("big");
  ASSERT_TRUE(runIn(big, "for i in $(seq 3000); do : > \"a rather long file name $i.text\"; done"));
  const Finished full = catalogue(big, "Big");
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.errors.find(database), std::string::npos) << full.errors;
  EXPECT_NE(readHostFile(temp / "listing.txt").find("3000 Files"), std::string::npos);
  EXPECT_EQ(found("mum"), Lines{"1\tHome\t\\LETTERS\\Mum letter.txt"});
  EXPECT_EQ(leadingFields(ask({"--disks"}).output, 2), Lines{"1\tHome"});
}

}  // namespace
}  // namespace catlabel
