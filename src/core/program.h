#pragma once
// The program context: the one program state and the services it acts on.
// Procedures take Program&; there are no globals.
#include "core/catalog_settings.h"
#include "core/error_handler_state.h"
#include "core/error_outcome.h"
#include "core/format_table.h"
#include "core/main_screen_state.h"
#include "core/program_state.h"
#include "core/run_values.h"
#include "platform/console.h"
#include "platform/disk_services.h"

namespace catlabel {

struct Program {
  // The error handler is installed once, at the very start, for the whole run.
  Program(Console& console, DiskServices& disk, ErrorHandler handleError)
      : console(console), disk(disk), handleError(handleError) {}

  Console& console;
  DiskServices& disk;
  const ErrorHandler handleError;
  ProgramState state;
  CatalogSettings settings;
  FormatTable formats;
  MainScreenState screen;
  RunValues run;
  ErrorHandlerState errors;
};

}  // namespace catlabel
