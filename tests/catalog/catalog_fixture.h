#pragma once
// A program on the in-memory console for the catalogue tests, with its run
// values set as a print run sets them.
#include <memory>
#include <string>
#include <vector>

#include "catalog/listing_output.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "output/screen_run_questions.h"
#include "platform/io/byte_sink.h"
#include "core/text_columns.h"
#include "platform/console/memory_console.h"

namespace catlabel::testing {

struct CatalogFixture {
  CatalogFixture();

  // The report file's lines so far, without their CR LF.
  std::vector<std::string> fileLines() const;
  // A run to the report file, or to the screen box.
  void fileRun();
  void screenRun(int screenLines = 4);
  // The next key arrives at the given poll, counted from 1 (earlier polls
  // find nothing).
  void keyAtPoll(int poll, const Key& key);

  // The listing of the run: set by fileRun or screenRun.
  ListingOutput& listing() const { return *output; }

  MemoryConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
  ScreenRunQuestions questions;
  StringSink report;
  TextColumns columns{report};
  std::unique_ptr<ListingOutput> output;
};

// One entry line of the report file: name text, size, date and time.
std::string fileEntryLine(const std::string& nameText, const std::string& size, const std::string& date = "05/17/94",
                          const std::string& time = "10:30:00");

}  // namespace catlabel::testing
