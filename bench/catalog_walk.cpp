// Catalogues a host directory tree to a report file, as a Disk print run's
// walk does, and prints the peak resident memory. Used by catalog_tree.sh.
//   catalog_walk TREE REPORT_DIR
#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "catalog/program_disk.h"
#include "core/program.h"
#include "core/text_columns.h"
#include "errors/error_handler.h"
#include "output/guarded_sink.h"
#include "output/report_file_listing.h"
#include "output/run_questions.h"
#include "platform/console/headless_console.h"
#include "platform/io/output_buffer.h"

namespace {

// The walk asks nothing that a report file to a folder would need answered:
// nobody is at the keyboard, and nothing here is a label or a printer.
class NoQuestions : public catlabel::RunQuestions {
 public:
  using Program = catlabel::Program;
  void driveNotFound(Program&) override {}
  std::string reportFileName(Program&) override { return {}; }
  std::unique_ptr<catlabel::ReportTarget> reportTarget(Program&) override { return nullptr; }
  void listFormatOnLabels(Program&) override {}
  bool printTooWideLabel(Program&) override { return false; }
  std::optional<catlabel::LabelChoice> labelPositionAndCopies(Program&) override { return std::nullopt; }
  void labelSheetInUse(Program&) override {}
  void labelSheetRefused(Program&, std::string_view, const std::string&) override {}
  void sleeveNotSuitable(Program&) override {}
  bool sleeveInserted(Program&) override { return true; }
  catlabel::Key stopKey(Program&) override { return {}; }
  catlabel::RunStop pauseAnswer(Program&) override { return {}; }
  void screenListingRead(Program&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: catalog_walk TREE REPORT_DIR\n");
    return 2;
  }
  using namespace catlabel;
  HeadlessConsole console;  // nobody at the keyboard
  DiskServices disk;
  Program program(console, disk, handleError);
  disk.mapDrive('A', argv[1]);
  disk.mapDrive('B', argv[2]);
  disk.setDrive("A:");
  disk.changeDir("\\");
  std::unique_ptr<FileWriter> report = disk.openAppend("B:\\CATLABEL.TXT");
  GuardedSink guarded(program, *report, Step::runReportFile);
  OutputBuffer buffer(guarded, console.pendingOutput());
  TextColumns columns(buffer);
  program.run.modeText = "FILE";
  program.run.driveText = "A:";
  program.settings.listArchives = true;
  NoQuestions questions;
  ReportFileListing listing(program, columns, questions);
  scanDirectory(program, listing, Step::runReportFile);
  buffer.flush();
  report->close();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("files %d maxrss_kb %ld\n", program.run.totalFiles, usage.ru_maxrss);
  return 0;
}
