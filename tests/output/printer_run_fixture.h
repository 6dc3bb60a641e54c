#pragma once
// A program on the in-memory console with drive A: on a temporary directory
// and printer port LPT1 on a file, prepared as start-up leaves it, for print
// runs on the printer devices that are read back from the port's file.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/builtin_tables.h"
#include "core/format_table.h"
#include "core/settings_load.h"
#include "core/start_program.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "errors/snapshot_console.h"
#include "output/print_run.h"
#include "output/screen_run_questions.h"
#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_fixture.h"
#include "platform/printer/host_printer_port.h"
#include "support/unit_figures.h"

namespace catlabel::testing {

// A target that takes nothing is given up on at once: the tests' clock is
// the console's, and no test waits on the host's.
inline constexpr HostPortTimes quickPortTimes{0.01, 2.0};

struct PrinterRunFixture {
  TempDir driveA;
  TempDir ports;
  TempDir noLabels;
  SnapshotConsole console;
  DiskServices disk;
  const std::string portFile = ports / "LPT1.PRN";
  HostPrinterPort printer;
  Program program;
  CatalogSettings& settings = program.settings;
  ScreenRunQuestions questions;

  // `channel`: a port that the program prints to in place of `printer`.
  explicit PrinterRunFixture(const std::string& lpt1 = {}, HostPortTimes times = quickPortTimes,
                             PrinterPort* channel = nullptr)
      : printer({lpt1.empty() ? portFile : lpt1, ports / "LPT2.PRN", ports / "LPT3.PRN"}, times),
        program(console, disk, channel ? *channel : printer, handleError) {
    disk.mapDrive('A', driveA.path());
    disk.setLabelDirectory(noLabels.path());
    builtin::fillBuiltinTables(program.state);
    program.state.startDrive = 'A';
    program.state.startDir = "\\";
    program.state.homeDir = "A:\\";
    // Start-up's defaults and its load, with no settings files on A:: the
    // title emphasis strings, the code strings, and the channel on LPT1.
    setDefaultSettings(program);
    loadSettings(program);
    settings.driveSpec = "A:";
    console.setColour(7, 1);
    console.clearScreen();
  }

  // A file of the drive, dated 05-17-1994 10:30:00.
  void file(const std::string& name, const std::string& bytes) {
    const std::string path = driveA.file(name, bytes);
    setLocalTime(path, 1994, 5, 17, 10, 30, 0);
  }

  // Four files in two directories: 19 bytes in the root, 1,241 in \GAMES.
  void smallDrive() {
    file("README.TXT", "hello\r\n");
    file("NOTES.DOC", "twelve bytes");
    file("GAMES/CHESS.EXE", std::string(1234, 'c'));
    file("GAMES/GO.TXT", "tengen\n");
  }

  // F001.TXT, F002.TXT ... of one byte each in the root.
  void files(int count) {
    for (int n = 1; n <= count; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.TXT", n);
      file(name, "x");
    }
  }

  // No free space or dates in the listing: only the frame and the walk.
  void plainHead() {
    settings.totalSpaceAtTop = false;
    settings.dateTimeAtBottom = false;
  }

  void printOn(OutputDevice device, int formatNumber, const std::string& title = {}) {
    settings.outputDevice = device;
    settings.formatNumber = formatNumber;
    program.screen.listTitle = title;
    printRun(program, questions);
  }

  std::string stream() const { return readHostFile(portFile); }
};

// The run's own figures masked: the date and time as MM-DD-YYYY   HH:MM:SS
// (the date of a page footer as MM-DD-YYYY), and the free-space figures,
// each as wide as its picture, as runs of "#".
inline std::string maskedStream(std::string stream, std::size_t figureWidth) {
  stream = bytesWordRestored(stream);
  static const std::regex dateTime("[0-9]{2}-[0-9]{2}-[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}");
  static const std::regex date("[0-9]{2}-[0-9]{2}-[0-9]{4}");
  stream = std::regex_replace(stream, dateTime, "MM-DD-YYYY   HH:MM:SS");
  stream = std::regex_replace(stream, date, "MM-DD-YYYY");
  for (const std::string word : {" Total Space", " Bytes Free"})
    for (std::size_t at = stream.find(word); at != std::string::npos; at = stream.find(word, at + 1))
      if (at >= figureWidth) stream.replace(at - figureWidth, figureWidth, std::string(figureWidth, '#'));
  return stream;
}

}  // namespace catlabel::testing
