#pragma once
// A program on the in-memory console with drive A: on a temporary directory,
// prepared as start-up leaves it, for print runs on the Screen and Disk devices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/printer_channel.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "core/format_table.h"
#include "output/print_run.h"
#include "output/screen_run_questions.h"
#include "platform/drives/disk_fixture.h"
#include "platform/drives/disk_fixture.h"
#include "support/crlf_lines.h"
#include "errors/snapshot_console.h"
#include "ui/main_screen.h"

namespace catlabel::testing {

struct PrintRunFixture {
  TempDir driveA;
  TempDir driveB;  // the start drive, where the report files go
  TempDir noLabels;
  SnapshotConsole console;
  DiskServices disk;
  MemoryPrinterPort printer;
  Program program{console, disk, printer, handleError};
  CatalogSettings& settings = program.settings;
  ScreenRunQuestions questions;

  PrintRunFixture() {
    disk.mapDrive('A', driveA.path());
    disk.mapDrive('B', driveB.path());
    disk.setLabelDirectory(noLabels.path());
    builtin::fillBuiltinTables(program.state);
    loadFormatTable(program.formats, settings);
    settings.driveSpec = "A:";
    settings.listArchives = false;
    settings.totalSpaceAtTop = false;  // the host's free space moves; one test checks it
    settings.dateTimeAtBottom = false;
    program.state.startDrive = 'B';
    program.state.startDir = "\\";
    program.state.homeDir = "A:\\";
    openPrinterChannel(program);
    console.setColour(7, 1);
    console.clearScreen();
  }

  // A file of the drive, dated 05-17-1994 10:30:00.
  void file(const std::string& name, const std::string& bytes) {
    const std::string path = driveA.file(name, bytes);
    setLocalTime(path, 1994, 5, 17, 10, 30, 0);
  }

  // A Disk run; the name typed replaces the offered one (empty: keep it).
  // The keys after it are there for the listing or a box.
  void diskRun(const std::string& typed = {}, std::initializer_list<Key> after = {}) {
    settings.outputDevice = OutputDevice::disk;
    if (!typed.empty()) {
      console.script(keys::escape);
      console.scriptText(typed);
    }
    console.script(keys::enter);
    console.script(after);
    printRun(program, questions);
  }

  // A Screen run; the key that ends it arrives long after the listing.
  void screenRun() {
    settings.outputDevice = OutputDevice::screen;
    console.scriptPause(30);
    console.script("x");
    printRun(program, questions);
  }

  // The lines of a host file, without their CR LF.
  static std::vector<std::string> linesOf(const std::string& hostPath) { return crlfLinesOf(readHostFile(hostPath)); }
  // A report file on the start drive B:.
  std::vector<std::string> lines(const std::string& name) const { return linesOf(driveB / name); }
};

}  // namespace catlabel::testing
