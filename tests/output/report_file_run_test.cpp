// Print runs on the Disk device: the report file's layout, appending, the
// typed names, a stop during the walk and the failures of the file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "catalog/catalog_fixture.h"
#include "output/print_run_fixture.h"
#include "platform/drives/unprivileged.h"

namespace catlabel::testing {
namespace {

const std::string noTitleLine(23, ' ');  // titleTab 24 of a 46-column list
const std::string noVolumeLine(24, ' ');
// A listing without file names, as printed when the walk is switched off.
const std::vector<std::string> emptyListing = {noTitleLine, noVolumeLine, "Created by CATLABEL", ""};

std::string header(const std::string& path, const std::string& bytes) {
  return path + std::string(29 - (path.size() - 2), ' ') + std::string(12 - bytes.size(), ' ') + bytes + " BYTES";
}

std::string entry(const std::string& nameText, const std::string& size) {
  return fileEntryLine(nameText, size, "05/17/94", "10:30:00");
}

class ReportFileRun : public ::testing::Test, protected PrintRunFixture {
 protected:
  void SetUp() override {
    file("B.TXT", "0123456789");
    file("A.TXT", "01234");
    file("SUB/C.TXT", "012");
  }
  const std::vector<std::string> listing = {
      header("A:\\", "15"),      entry("A       .TXT", "5"), entry("B       .TXT", "10"), "",
      header("A:\\SUB", "3"),    entry("C       .TXT", "3"),
  };
  std::vector<std::string> withFoot(std::vector<std::string> lines) const {
    lines.push_back("Created by CATLABEL");
    lines.push_back("");
    return lines;
  }
};

TEST_F(ReportFileRun, BlankTitleAndVolumeLinesThenTheDriveThenTheFoot) {
  settings.dateTimeAtTop = true;
  settings.dateTimeAtBottom = true;
  diskRun();
  std::vector<std::string> expected = {noTitleLine, noVolumeLine, "", std::string(14, ' ') + "04-04-1992   12:00:00"};
  expected.insert(expected.end(), listing.begin(), listing.end());
  expected.push_back("");
  expected.push_back(" 3 Files" + std::string(22, ' ') + "04-04-1992   12:00:00");
  EXPECT_EQ(lines("CATLABEL.TXT"), withFoot(expected));
}

TEST_F(ReportFileRun, ALongTitleIsCutToTheListWidthLessTwoAndCentred) {
  program.screen.listTitle = std::string(40, 'T') + std::string(20, 'U');
  diskRun();
  const std::vector<std::string> file = lines("CATLABEL.TXT");
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file[0], " " + std::string(40, 'T') + "UUUU");
}

TEST_F(ReportFileRun, ASecondRunAppendsASecondListing) {
  settings.printFileNames = false;
  diskRun();
  diskRun();
  std::vector<std::string> two = emptyListing;
  two.insert(two.end(), emptyListing.begin(), emptyListing.end());
  EXPECT_EQ(lines("CATLABEL.TXT"), two);
}

TEST_F(ReportFileRun, AKeyDuringTheWalkEndsTheFileWithoutItsFoot) {
  diskRun({}, {Key("x")});  // the first entry's poll finds the key
  EXPECT_EQ(lines("CATLABEL.TXT"), (std::vector<std::string>{noTitleLine, noVolumeLine, listing[0], listing[1]}));
  EXPECT_EQ(console.sounds(), std::vector<int>{9});
  EXPECT_TRUE(console.wasShown(21, 29, "Press any Key to STOP"));
  for (int row = 17; row <= 23; ++row) EXPECT_EQ(console.rowText(row, 5, 77), std::string(73, ' ')) << row;
}

TEST_F(ReportFileRun, TypedNamesAreCompletedWithTheStartDrive) {
  driveB.dir("DISKS");
  program.state.startDir = "\\DISKS";
  struct Case {
    std::string typed;
    const TempDir& drive;
    std::string hostFile;
  };
  const Case cases[] = {
      {"", driveB, "DISKS/CATLABEL.TXT"},                   // the offered name
      {"LIST.TXT", driveB, "LIST.TXT"},                     // the root of the start drive, not its directory
      {"A:LIST.TXT", driveA, "LIST.TXT"},                   // the current directory of A:
      {"b:\\\\DISKS\\\\LIST\\\\", driveB, "DISKS/LIST"},  // doubled backslashes and the final one
  };
  for (const Case& c : cases) {
    settings.printFileNames = false;
    diskRun(c.typed);
    EXPECT_EQ(linesOf(c.drive / c.hostFile), emptyListing) << c.typed;
    std::filesystem::remove(c.drive / c.hostFile);
  }
}

TEST_F(ReportFileRun, TheOfferedNameIsShownInTheBoxAndTheBoxGoesAfterwards) {
  settings.printFileNames = false;
  program.state.startDir = "\\";
  diskRun();
  const std::optional<ScreenCopy> box = console.shownWith(20, 6, "Enter a File Name? B:\\CATLABEL.TXT");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->attributesAt(20, 6, 20), attributeRun(15, 4, 20));
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(console.rowText(row, 4, 77), std::string(74, ' ')) << row;
}

TEST_F(ReportFileRun, ANameThatCannotBeOpenedFallsBackToTheOfferedName) {
  settings.printFileNames = false;
  const char* const typedNames[] = {
      "B:\\NOPE\\LIST.TXT",  // a directory that is not there
      "Q:LIST.TXT",          // a drive that is not there
      "B:\\LIST?.TXT",       // a bad name
      "B:\\",                // the root itself
  };
  for (const char* typed : typedNames) {
    console.clearSounds();
    diskRun(typed);
    EXPECT_EQ(lines("CATLABEL.TXT"), emptyListing) << typed;
    EXPECT_EQ(program.errors.reportFileName, "B:\\CATLABEL.TXT") << typed;
    EXPECT_TRUE(console.sounds().empty()) << typed;
    std::filesystem::remove(driveB / "CATLABEL.TXT");
  }
}

TEST_F(ReportFileRun, WhenTheOfferedNameFailsTooTheDriveProblemBoxEndsTheRun) {
  program.state.startDir = "\\GONE";
  diskRun("B:\\NOPE\\LIST.TXT", {Key("k")});
  EXPECT_TRUE(console.wasShown(20, 24, "Problem with Drive B:"));  // the drive of the file, not the catalogued one
  EXPECT_EQ(console.sounds(), std::vector<int>{3});
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_FALSE(std::filesystem::exists(driveB / "GONE"));
  EXPECT_EQ(program.screen.messageTimer, 1.0);
}

// The drive goes while the name is asked for: the run ends as it does when
// the drive is missing at its start, and no other drive is listed under its
// name.
TEST_F(ReportFileRun, ADriveThatGoesWhileTheNameIsAskedForEndsTheRun) {
  settings.outputDevice = OutputDevice::disk;
  console.whenShown(20, 6, "Enter a File Name", [&] { std::filesystem::remove_all(driveA.path()); },
                    {keys::enter, Key("k")});
  EXPECT_THROW(printRun(program, questions), BackToMainScreen);
  auto shown = [&](const std::string& text) {
    for (const ScreenCopy& screen : console.snapshots)
      for (const std::string& row : screen.text)
        if (row.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(shown("Drive A:: Not Found"));
  EXPECT_TRUE(shown("Press Any Key to Restart"));
  EXPECT_FALSE(shown("Press any Key to STOP"));
  EXPECT_EQ(console.sounds(), std::vector<int>{7});
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_FALSE(std::filesystem::exists(driveB / "CATLABEL.TXT"));
}

// The disk services tell a directory without read permission from an empty
// one, for the walk and its listing. Root reads everything: the run is made
// as nobody.
TEST_F(ReportFileRun, AnUnreadableDirectoryIsListedWithItsHeadAndALineSayingSo) {
  file("LOCKED/SECRET.TXT", "hidden");
  for (const TempDir* dir : {&driveA, &driveB, &noLabels})
    std::filesystem::permissions(dir->path(), std::filesystem::perms::all);
  chmod((driveA / "LOCKED").c_str(), 0);
  EXPECT_EQ(runUnprivileged([&] {
              diskRun();
              return 0;
            }),
            0);
  std::vector<std::string> expected = {noTitleLine, noVolumeLine};
  expected.insert(expected.end(), listing.begin(), listing.begin() + 4);
  expected.insert(expected.end(), {header("A:\\LOCKED", "0"), "    ** This directory could not be read **", ""});
  expected.insert(expected.end(), listing.begin() + 4, listing.end());
  EXPECT_EQ(lines("CATLABEL.TXT"), withFoot(expected));
}

TEST_F(ReportFileRun, AWriteProtectedFileShowsTheBoxAndStaysAsItWas) {
  const std::string path = driveB.file("CATLABEL.TXT", "old listing\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  for (const TempDir* dir : {&driveA, &driveB, &noLabels})
    std::filesystem::permissions(dir->path(), std::filesystem::perms::all);
  const int result = runUnprivileged([&] {
    diskRun({}, {Key("k")});
    const bool boxShown = console.wasShown(20, 24, "Disk in Drive B: is Write Protected");
    const bool unchanged = readHostFile(path) == "old listing\r\n";
    return (boxShown ? 0 : 1) | (unchanged ? 0 : 2) | (console.sounds() == std::vector<int>{3} ? 0 : 4);
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace catlabel::testing
