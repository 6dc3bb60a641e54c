#pragma once
// The drive that the end-to-end print runs catalogue: folders, a hidden file
// and a hidden folder, and ZIP, ARC and LZH archives made by the real
// archivers. Files are dated 1994-05-17 10:30:00, archive members
// 1993-02-03 04:05:06.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "e2e/tmux_session.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"
#include "support/unit_figures.h"

namespace catlabel::e2e {

inline bool printRunToolsAvailable() {
  return tmuxAvailable() && testing::toolAvailable("zip") && testing::toolAvailable("arc") &&
         testing::toolAvailable("lha");
}

struct PrintRunDrive {
  static constexpr const char* fileStamp = "1994-05-17 10:30:00";
  static constexpr const char* memberStamp = "1993-02-03 04:05:06";

  testing::TempDir temp;
  std::filesystem::path base{temp.path()};
  std::filesystem::path drive, work, home, out;

  PrintRunDrive() {
    drive = base / "DRIVE";
    work = base / "WORK";
    home = base / "HOME";
    out = base / "OUT";
    for (const std::filesystem::path& dir : {drive, work, home, out}) std::filesystem::create_directories(dir);
  }

  bool build() {
    using testing::writeHostFile;
    writeHostFile(drive / "README.TXT", "hello\r\n");
    writeHostFile(drive / ".hidden.txt", "hidden\r\n");
    writeHostFile(drive / ".git" / "CONFIG", "never listed\n");
    for (int chapter = 1; chapter <= 24; ++chapter) {
      char name[16];
      std::snprintf(name, sizeof name, "CHAP%02d.DOC", chapter);
      writeHostFile(drive / "DOCS" / name, "chapter\r\n");
    }
    writeHostFile(work / "chess.txt", "e2 e4 e7 e5\n");
    writeHostFile(work / "go.txt", "tengen\n");
    writeHostFile(work / "PONG.COM", "pong\r\n");
    writeHostFile(work / "TETRIS.DOC", "tetris rules\r\n");
    writeHostFile(work / "UNZIP.EXE", "MZ unzip\r\n");
    std::filesystem::create_directories(drive / "GAMES" / "OLD");
    const std::string stampMembers = std::string("touch -d '") + memberStamp + "' *";
    return shell(work, stampMembers) && shell(work, "zip -q -X GAMES.ZIP chess.txt go.txt") &&
           shell(work, "arc a OLD.ARC PONG.COM TETRIS.DOC") && shell(work, "lha a0 TOOLS.LZH UNZIP.EXE") &&
           shell(work, "mv GAMES.ZIP '" + (drive / "GAMES").string() + "'") &&
           shell(work, "mv OLD.ARC TOOLS.LZH '" + (drive / "GAMES" / "OLD").string() + "'") &&
           shell(drive, std::string("find . -exec touch -h -d '") + fileStamp + "' {} +");
  }
  std::uintmax_t size(const std::filesystem::path& relative) const {
    return std::filesystem::file_size(drive / relative);
  }

 private:
  static bool shell(const std::filesystem::path& dir, const std::string& command) {
    return testing::runIn(dir.string(), command);
  }
};

// The run's own figures masked: the free space and the date and time.
inline std::string maskedReport(const std::string& listing) {
  static const std::regex freeSpace(
      "\r\n[ %0-9,.kMGTB]{10,} Total Disk Space [ %0-9,.kMGTB]{10,} (Bytes )?Free\r\n");
  static const std::regex dateTime("[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n");
  std::string text = std::regex_replace(listing, freeSpace, "\r\n@FREE SPACE@\r\n", std::regex_constants::format_first_only);
  return std::regex_replace(text, dateTime, "@DATE   TIME@\r\n");
}

// The run's own figures masked: the dates and times, and the free-space
// figures in their pictures' widths.
inline std::string maskedPrinterStream(std::string stream) {
  static const std::regex dateTime("[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}");
  static const std::regex date("[0-9]{2}-[0-9]{2}-[0-9]{4}");
  static const std::regex smallSpace("[ 0-9,.kMGTB]{9} Total Space  [ 0-9,.kMGTB]{9} Bytes Free");
  static const std::regex labelSpace("[ 0-9,.kMGTB]{9} Total Space [ 0-9,.kMGTB]{9} Bytes Free");
  static const std::regex pageSpace("[ 0-9,.kMGTB]{11} Total Space   [ 0-9,.kMGTB]{11} Bytes Free");
  stream = testing::bytesWordRestored(stream);
  stream = std::regex_replace(stream, dateTime, "MM-DD-YYYY   HH:MM:SS");
  stream = std::regex_replace(stream, date, "MM-DD-YYYY");
  stream = std::regex_replace(stream, smallSpace, "######### Total Space  ######### Bytes Free");
  stream = std::regex_replace(stream, labelSpace, "######### Total Space ######### Bytes Free");
  return std::regex_replace(stream, pageSpace, "########### Total Space   ########### Bytes Free");
}

// On the main screen in tmux: archives listed (Z), the Disk device, P, and
// the report file name typed over the offered one; done once the listing's
// foot is in the host file that name stands for.
inline ::testing::AssertionResult listArchivesToReportFile(const TmuxSession& tmux, const std::string& typedName,
                                                           const std::filesystem::path& hostFile) {
  const auto failed = [&](const char* waitingFor) {
    return ::testing::AssertionFailure() << "waiting for " << waitingFor << "\n" << tmux.capture();
  };
  tmux.sendKeys("z 5 Right Right");
  if (!tmux.waitFor("5 - Output Device    Disk")) return failed("the Disk device");
  tmux.sendKeys("p");
  if (!tmux.waitFor("Enter a File Name? ")) return failed("the file name prompt");
  tmux.sendKeys("Escape");  // clears the offered name
  if (!waitUntil([&] { return line(tmux.capture(), 19).find("CATLABEL.TXT") == std::string::npos; }))
    return failed("the offered name to go");
  tmux.sendKeys("-l " + typedName);
  tmux.sendKeys("Enter");
  if (!waitUntil([&] { return testing::readHostFile(hostFile).find("CATLABEL\r\n\r\n") != std::string::npos; }))
    return failed("the listing's foot");
  return ::testing::AssertionSuccess();
}

}  // namespace catlabel::e2e
