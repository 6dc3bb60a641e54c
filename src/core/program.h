#pragma once
// The program context: the one program state and the services it acts on.
// Procedures take Program&; there are no globals.
#include "core/catalog_settings.h"
#include "core/program_state.h"
#include "errors/error_handler_state.h"
#include "output/format_table.h"
#include "output/run_values.h"
#include "platform/console.h"
#include "platform/disk_services.h"
#include "ui/main_screen_state.h"

namespace catlabel {

struct Program {
  Program(Console& console, DiskServices& disk) : console(console), disk(disk) {}

  Console& console;
  DiskServices& disk;
  ProgramState state;
  CatalogSettings settings;
  FormatTable formats;
  MainScreenState screen;
  RunValues run;
  ErrorHandlerState errors;
};

}  // namespace catlabel
