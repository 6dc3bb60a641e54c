/*
 * Prints the calibration page of one named label sheet and turns the outcome into an exit status.
 * A Program is started first because the template folders are asked of it; the sheet and a PCL
 * paper code for its page are then settled before anything goes to the printer. Only after that
 * does sendPage run, as a step of the program, so that its errors reach the handler which reports
 * them through `lines`.
 */
#include "batch/calibration_page_program.h"

#include <ostream>
#include <vector>

#include "base/paper_sizes.h"
#include "base/program_identity.h"
#include "batch/batch_error_lines.h"
#include "core/program.h"
#include "core/sheet_choice.h"
#include "core/sheet_template.h"
#include "core/start_program.h"
#include "core/step_runner.h"
#include "errors/error_handler.h"
#include "output/calibration_page.h"
#include "output/printer_job.h"

namespace catlabel {

namespace {

// Each command stands on a line of its own, for the column model; the cursor
// goes back to the top first, so that no line end runs off the page.
void sendPage(Program& program, const std::vector<std::string>& commands) {
  PrinterJob job(program, Step::labelPlacerOutput, PrinterLanguage::pcl);
  for (const std::string& command : commands) {
    job.out().text(command);
    // A form feed ends the page, so a cursor move and line end after it would already belong to
    // the next one.
    if (command == "\f") continue;
    job.out().text("\x1B&a0h0V");
    job.out().lineEnd();
  }
  job.finish();
}

}  // namespace

int printCalibrationPage(const BatchServices& services, const std::string& sheetName) {
  const BatchRun run;
  BatchErrorLines lines(services.errors, run, false);
  Program program(services.console, services.disk, services.printer,
                  [&lines](Program& running, int code, Step step) { return decideError(running, code, step, lines); });
  try {
    startProgram(program, {});
  } catch (const EndProgram&) {
    return 1;
  }
  std::vector<std::string> problems;
  const std::vector<LabelTemplate> sheets = readLabelTemplates(labelTemplateFolders(program), problems);
  const LabelTemplate* sheet = findSheet(sheets, sheetName);
  const std::optional<PclPaper> paper = sheet ? pclPaperOfSize(sheet->pageWidth, sheet->pageHeight) : std::nullopt;
  // Without a sheet there is no paper either, so the message below is chosen by `sheet` alone.
  if (!sheet || !paper) {
    services.errors << diagnosticPrefix
                    << (sheet ? "the sheet's page is not one a printer can be asked for"
                              : "no label sheet is named '" + printableAscii(sheetName) +
                                    "'; catlabel --list-sheets lists them")
                    << '\n'
                    << std::flush;
    return 1;
  }
  lines.startSource("the printer");
  try {
    runAtStep(program, Step::commandLoop, [&] { sendPage(program, calibrationPageCommands(*sheet, paper->code)); });
  } catch (const BackToMainScreen&) {
  } catch (const AbandonRoutine&) {
  } catch (const EndProgram&) {
  }
  // The exceptions caught above only end the step and carry no status; whether it failed is known
  // from `lines` alone.
  return lines.sourceFailed() ? 1 : 0;
}

}  // namespace catlabel
