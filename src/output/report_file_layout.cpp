#include "output/report_file_layout.h"

#include <memory>

#include "catalog/program_disk.h"
#include "core/extra_settings_file.h"
#include "core/number_format.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "core/text_columns.h"
#include "output/guarded_sink.h"
#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "output/report_file_listing.h"
#include "output/run_questions.h"
#include "output/unfinished_line.h"
#include "platform/io/cp437.h"
#include "platform/io/output_buffer.h"
#include "platform/io/file_access.h"

namespace catlabel {

namespace {

constexpr int volumeWidth = 50;
constexpr int topDateTimeColumn = 15;
constexpr int bottomDateColumn = 31;

// A listing under the long names is UTF-8 throughout.
std::string headText(const Program& program, const std::string& text) {
  return longNamesShown(program) ? cp437ToUtf8(text) : text;
}

void printHead(Program& program, TextColumns& out) {
  const RunValues& run = program.run;
  out.tab(run.titleTab);
  out.text(headText(program, run.titleText));
  out.lineEnd();
  out.tab((volumeWidth - static_cast<int>(run.volumeText.size())) / 2);
  out.text(headText(program, run.volumeText));
  out.lineEnd();
  if (program.settings.totalSpaceAtTop) {
    out.text(freeSpaceLine(run, pictures::fileTotal, pictures::fileFree, formatFitted));
    out.lineEnd();
  }
  if (program.settings.dateTimeAtTop) {
    out.lineEnd();
    out.tab(topDateTimeColumn);
    out.text(listingDateTime(program.console).text());
    out.lineEnd();
  }
}

void printFileCount(Program& program, TextColumns& out) {
  const ListingDateTime now = listingDateTime(program.console);
  out.lineEnd();
  out.number(program.run.totalFiles);
  out.text(reportFilesText);
  out.tab(bottomDateColumn);
  out.text(now.text());
  out.lineEnd();
}

// Every attempt lists the whole drive afresh from its root.
void startWalk(Program& program) {
  program.run.totalFiles = 0;
  program.run.stop = RunStop::running;
  program.disk.changeDirectory("\\");
}

// The walk and the foot; false when the user stopped the listing.
bool printBody(Program& program, TextColumns& out, RunQuestions& questions) {
  if (program.settings.printFileNames) {
    startWalk(program);
    ReportFileListing listing(program, out, questions);
    scanDirectory(program, listing, Step::runReportFile);
    if (program.run.stop == RunStop::stopped) return false;
    if (program.settings.dateTimeAtBottom) printFileCount(program, out);
  }
  out.text(program.state.createdByText);
  out.lineEnd();
  out.lineEnd();
  return true;
}

// A listing given up part-way ends with a line end, where the disk still
// has room for one; otherwise the next run to the file begins with it.
void endPartialLine(FileWriter& file, int lastByte) {
  try {
    file.write(lineEndAfter(lastByte));
  } catch (const IoError&) {
  }
}

// A retry after a failed close has nothing left to do, so nothing is written
// twice.
void closeReportFile(Program& program, FileWriter& file) {
  runAtStep(program, Step::runReportFile, [&] { file.close(); });
}

}  // namespace

// The listing goes out through a buffer; the head is flushed at once, so
// that a file that takes it is kept.
bool printReportFile(Program& program, RunQuestions& questions) {
  const std::unique_ptr<ReportTarget> target = questions.reportTarget(program);
  std::unique_ptr<FileWriter> file = target->openForAppending();
  GuardedSink sink(program, *file, Step::runReportFile);
  OutputBuffer buffer(sink, program.console.pendingOutput());
  bool complete = false;
  try {
    writeAll(buffer, lineEndAfter(target->lastByteBefore()));  // the listing starts on a line of its own
    TextColumns out(buffer);
    printHead(program, out);
    buffer.flush();
    target->keep();  // before the walk moves the current directories the name may depend on
    complete = printBody(program, out, questions);
    buffer.flush();
  } catch (const AbandonRoutine&) {
    endPartialLine(*file, sink.lastByte());
    throw;
  }
  closeReportFile(program, *file);
  return complete;
}

}  // namespace catlabel
