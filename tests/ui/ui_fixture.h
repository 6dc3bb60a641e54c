#pragma once
// A program on the in-memory console with drive A: on a temporary directory,
// its state prepared as start-up leaves it for the main screen.
#include <gtest/gtest.h>

#include <string>

#include "core/builtin_tables.h"
#include "core/printer_channel.h"
#include "core/parameter_texts.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "core/start_program.h"
#include "core/format_table.h"
#include "platform/io/cp437.h"
#include "platform/console/memory_console.h"
#include "ui/command_loop.h"
#include "ui/main_screen.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::uitest {

using testing::readHostFile;
using testing::TempDir;
using testing::writeHostFile;

struct UiFixture {
  TempDir driveA;
  MemoryConsole console;
  DiskServices disk;
  MemoryPrinterPort printer;
  Program program{console, disk, printer, handleError};
  CatalogSettings& settings = program.settings;
  MainScreenState& screen = program.screen;

  UiFixture() {
    disk.mapDrive('A', driveA.path());
    builtin::fillBuiltinTables(program.state);
    loadFormatTable(program.formats, program.settings);
    settings.driveSpec = "A:";
    program.state.lastDriveCode = 'C';
    // Everything the program writes stays on the fixture drive.
    program.state.homeDir = "A:\\";
    program.state.startDrive = 'A';
    program.state.startDir = "\\";
    openPrinterChannel(program);
    prepareValues();
  }

  // The first parameter selected, as start-up leaves it.
  void prepareValues() { screen.currentParameter = Parameter::diskDrive; }

  void draw() { drawMainScreen(program); }

  // Runs turns of the command loop until the script is used up.
  void runTurns() {
    while (console.keysLeft() > 0) commandTurn(program);
  }

  // A row as the user sees it (UTF-8), or part of it.
  std::string row(int r, int from = 1, int to = Console::columns) const {
    return cp437ToUtf8(console.rowText(r, from, to));
  }
  int attr(int r, int c) const { return console.cell(r, c).attribute; }
  // True when every cell of the range has the attribute.
  bool allAttr(int r, int from, int to, int attribute) const {
    for (int c = from; c <= to; ++c)
      if (attr(r, c) != attribute) return false;
    return true;
  }
};

inline constexpr int whiteOnRed = 0x4F, yellowOnRed = 0x4E, redOnGrey = 0x74, greyOnRed = 0x47,
                     whiteOnBlue = 0x1F, greyOnBlue = 0x17, greyOnBlack = 0x07, blackOnRed = 0x40,
                     redOnBlue = 0x14, blackOnBlue = 0x10;

}  // namespace catlabel::uitest
