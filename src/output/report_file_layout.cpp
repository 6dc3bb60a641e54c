#include "output/report_file_layout.h"

#include <memory>

#include "catalog/program_disk.h"
#include "core/number_format.h"
#include "core/program.h"
#include "output/guarded_sink.h"
#include "output/listing_date_time.h"
#include "output/listing_head.h"
#include "output/report_file_listing.h"
#include "core/text_columns.h"
#include "platform/file_access.h"

namespace catlabel {

namespace {

constexpr int volumeWidth = 50;
constexpr int topDateTimeColumn = 15;
constexpr int bottomDateColumn = 31;

void printHead(Program& program, TextColumns& out) {
  const RunValues& run = program.run;
  out.tab(run.titleTab);
  out.text(run.titleText);
  out.lineEnd();
  out.tab((volumeWidth - static_cast<int>(run.volumeText.size())) / 2);
  out.text(run.volumeText);
  out.lineEnd();
  if (program.settings.totalSpaceAtTop == 0) {
    out.text(freeSpaceLine(run, pictures::fileTotal, pictures::fileFree));
    out.lineEnd();
  }
  if (program.settings.dateTimeAtTop == 1) {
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
  program.run.quitFlag.clear();
  program.disk.changeDirectory("\\");
}

}  // namespace

bool printReportFile(Program& program) {
  std::unique_ptr<FileWriter> file = program.disk.openAppend(program.errors.reportFileName);
  GuardedSink sink(program, *file, Step::runReportFile);
  TextColumns out(sink);
  printHead(program, out);
  if (program.settings.printFileNames == 0) {
    startWalk(program);
    ReportFileListing listing(program, out);
    scanDirectory(program, listing, Step::runReportFile);
    if (program.run.quitFlag == quitText) {
      file->close();
      return false;
    }
    if (program.settings.dateTimeAtBottom == 0) printFileCount(program, out);
  }
  out.text(program.state.createdByText);
  out.lineEnd();
  out.lineEnd();
  file->close();
  return true;
}

}  // namespace catlabel
