/*
 * Writes the label sheets that fit a pattern, one line each. A Program is started for its
 * settings, which the search for the template folders needs; sheetListLines then picks and words
 * the lines. Output failure is tested before an empty list, so each has its own message.
 */
#include "batch/sheet_list.h"

#include <ostream>
#include <vector>

#include "base/program_identity.h"
#include "batch/batch_error_lines.h"
#include "core/program.h"
#include "core/sheet_choice.h"
#include "core/start_program.h"
#include "errors/error_handler.h"
#include "platform/io/message_escapes.h"

namespace catlabel {

int listLabelSheets(const BatchServices& services, std::ostream& out, const std::string& pattern) {
  const BatchRun run;
  BatchErrorLines lines(services.errors, run, false);
  Program program(services.console, services.disk, services.printer,
                  [&lines](Program& running, int code, Step step) { return decideError(running, code, step, lines); });
  try {
    startProgram(program, {});  // for catlabel.conf
  } catch (const EndProgram&) {
    return 1;
  }
  std::vector<std::string> problems;
  const std::vector<LabelTemplate> sheets = readLabelTemplates(labelTemplateFolders(program), problems);
  const std::vector<std::string> listed = sheetListLines(sheets, pattern);
  for (const std::string& line : listed) out << line << '\n';
  out << std::flush;
  // Tested after the flush, since a full disk or closed pipe may show only then.
  if (!out) {
    services.errors << diagnosticPrefix << "cannot write to standard output\n" << std::flush;
    return 1;
  }
  if (!listed.empty()) return 0;
  // `sheets` and not `listed` picks the message, to tell having no templates at all from a pattern
  // that fits none.
  services.errors << diagnosticPrefix
                  << (sheets.empty() ? "no label templates were found (Debian's glabels-data has them)"
                                     : "no label sheet's name or description holds '" + escapedForMessage(pattern) + "'")
                  << '\n'
                  << std::flush;
  return 1;
}

}  // namespace catlabel
