#pragma once
// The program context: the one program state and the services it acts on.
// Procedures take Program&; there are no globals.
#include "batch/batch_run.h"
#include "core/catalogue_recording.h"
#include "core/catalog_settings.h"
#include "core/conf_file.h"
#include "core/error_handler_state.h"
#include "core/error_outcome.h"
#include "core/extra_settings.h"
#include "core/format_table.h"
#include "core/label_sheet.h"
#include "core/main_screen_state.h"
#include "core/program_state.h"
#include "core/run_values.h"
#include "core/text_columns.h"
#include "platform/console/console.h"
#include "platform/drives/disk_services.h"
#include "platform/printer/memory_printer_port.h"
#include "platform/printer/printer_port.h"

namespace catlabel {

struct Program {
  // The error handler is installed once, at the very start, for the whole run.
  Program(Console& terminal, DiskServices& disks, PrinterPort& printer, ErrorHandler handler)
      : console(terminal), disk(disks), printerChannel(printer), handleError(std::move(handler)) {}
  // A program whose printer channel keeps what it is sent in memory.
  Program(Console& terminal, DiskServices& disks, ErrorHandler handler)
      : ownPrinter_(std::make_unique<MemoryPrinterPort>()),
        console(terminal),
        disk(disks),
        printerChannel(*ownPrinter_),
        handleError(std::move(handler)) {}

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
  // The settings of catlabel.conf, and the file as it was last read or
  // written, so that a save keeps its comments and unknown keys.
  ExtraSettings extra;
  ConfFile extraFile;
  FormatTable formats;
  MainScreenState screen;
  RunValues run;
  LabelPlacerState labels;
  ErrorHandlerState errors;
  CatalogueRecording catalogue;
};

}  // namespace catlabel
