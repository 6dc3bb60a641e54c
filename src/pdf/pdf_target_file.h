#pragma once
// The PDF file of a printer port's "pdf:FILE" target. A PDF cannot be
// appended to, so the target keeps every job it is sent and, at the end of
// each job, writes the PDF of all of them anew, through a temporary file:
// the file always holds everything printed so far, whole, and labels that
// several print runs place on one sheet share its page, as in a printer.
// The jobs are kept in a journal in the settings directory
// (pdf_job_journal.h), so a later run of the program goes on with the same
// PDF; a PDF that no journal describes is replaced, and kept as FILE~.
// While held (a batch of print runs), the jobs only gather, and the PDF is
// written once when the hold ends, so each page is rendered once however
// many jobs there are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pdf/pdf_module.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

class PdfTargetFile {
 public:
  // The renderer is the PDF module's (pdf_module.h).
  PdfTargetFile(std::string path, const PdfModule& renderer);

  // The language of the last job, dot-matrix before the first.
  StreamKind lastLanguage() const { return lastLanguage_; }
  // Takes all the bytes or, past what a run may hold, none ("out of
  // paper"). The job's language is the one given with its first bytes.
  std::size_t write(std::string_view bytes, StreamKind language);
  // Writes the PDF with the job, unless held; the faults of the file are
  // the printer codes, and a failed end keeps the job for another try.
  void endJob();
  void abandonJob();
  // Ending a hold writes the jobs gathered; it fails as endJob() does, and
  // a failed write stays pending for the next end of a job or of a hold.
  void hold(bool held);
  // Where the journals are kept; none is kept before this is set.
  void setJournalDirectory(std::string directory) { journalDirectory_ = std::move(directory); }

  // What one run of the program may send to one target.
  static constexpr std::size_t maxHeldBytes = std::size_t{64} << 20;

 private:
  void takeUpEarlierJobs();
  void addJob();
  void checkTarget();
  void writePdf();
  void writeJournal(std::uint64_t pdfHash) const;

  std::string journalPath() const;

  std::string path_;
  std::string journalDirectory_;
  const PdfModule& renderer_;
  std::vector<LanguageRun> printed_;
  std::string job_;
  StreamKind jobLanguage_ = StreamKind::dotMatrix;
  StreamKind lastLanguage_ = StreamKind::dotMatrix;
  std::size_t held_ = 0;
  bool earlierJobsChecked_ = false;
  bool continuesEarlierPdf_ = false;
  bool writtenThisRun_ = false;
  bool holding_ = false;
  bool targetChecked_ = false;  // in this hold
  bool unwritten_ = false;  // jobs in printed_ that the file lacks
};

}  // namespace catlabel::pdf
