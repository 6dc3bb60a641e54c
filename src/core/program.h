#pragma once
// The program context: the one program state and the services it acts on.
// Procedures take Program&; there are no globals.
#include "core/batch_run.h"
#include "core/catalogue_recording.h"
#include "core/catalog_settings.h"
#include "core/error_handler_state.h"
#include "core/error_outcome.h"
#include "core/format_table.h"
#include "core/label_sheet.h"
#include "core/main_screen_state.h"
#include "core/program_state.h"
#include "core/run_values.h"
#include "core/text_columns.h"
#include "platform/console.h"
#include "platform/disk_services.h"
#include "platform/memory_printer_port.h"
#include "platform/printer_port.h"

namespace catlabel {

struct Program {
  // The error handler is installed once, at the very start, for the whole run.
  Program(Console& console, DiskServices& disk, PrinterPort& printerChannel, ErrorHandler handleError)
      : console(console), disk(disk), printerChannel(printerChannel), handleError(std::move(handleError)) {}
  // A program whose printer channel keeps what it is sent in memory.
  Program(Console& console, DiskServices& disk, ErrorHandler handleError)
      : ownPrinter_(std::make_unique<MemoryPrinterPort>()),
        console(console),
        disk(disk),
        printerChannel(*ownPrinter_),
        handleError(std::move(handleError)) {}

 private:
  std::unique_ptr<PrinterPort> ownPrinter_;  // before printerChannel, which may refer to it

 public:
  Console& console;
  DiskServices& disk;
  PrinterPort& printerChannel;
  // The column model of the printer channel: its column and width last from
  // one job to the next, until the port changes.
  LineState printerColumns{0, LineState::printerWidth};
  const ErrorHandler handleError;
  ProgramState state;
  CatalogSettings settings;
  FormatTable formats;
  MainScreenState screen;
  RunValues run;
  LabelPlacerState labels;
  ErrorHandlerState errors;
  CatalogueRecording catalogue;
  // Set while a run from the command line prints, by its front end; then no
  // question of the run waits for a key.
  const BatchRun* batch = nullptr;
};

}  // namespace catlabel
