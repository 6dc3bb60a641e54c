#pragma once
// A program on an in-memory console whose home directory is a fresh host
// directory mapped as drive D:.
#include <gtest/gtest.h>
#include <string>

#include "core/program.h"
#include "errors/error_handler.h"
#include "core/start_program.h"
#include "platform/drives/disk_fixture.h"
#include "support/crlf_lines.h"
#include "errors/snapshot_console.h"

namespace catlabel::testing {

struct SettingsFixture {
  SettingsFixture() {
    disk.mapDrive('D', home.path());
    program.state.homeDir = "D:\\";
    program.state.lsrFileName = "D:\\CATLABEL.LSR";
    program.state.tabFileName = "D:\\CATLABEL.TAB";
    program.state.c1FileName = "D:\\CATLABEL.C1";
    program.state.startDrive = disk.currentDrive();
    program.state.startDir = disk.currentDir();
    setDefaultSettings(program);
  }
  std::string hostFile(const std::string& name) const { return home.path() + "/" + name; }
  void write(const std::string& name, const std::string& bytes) { writeHostFile(hostFile(name), bytes); }
  std::string read(const std::string& name) const { return readHostFile(hostFile(name)); }

  TempDir home;
  SnapshotConsole console;  // keeps the boxes that are taken down again
  DiskServices disk;
  MemoryPrinterPort printer;
  Program program{console, disk, printer, handleError};
};

}  // namespace catlabel::testing
