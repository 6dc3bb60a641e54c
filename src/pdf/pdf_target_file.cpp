#include "pdf/pdf_target_file.h"

#include <optional>
#include <utility>

#include "pdf/pdf_job_journal.h"
#include "pdf/replacing_file.h"
#include "platform/io/io_error.h"
#include "platform/printer/host_printer_port.h"

namespace catlabel::pdf {

namespace {

[[noreturn]] void fault(int code, const std::string& path, const std::string& what) {
  throw IoError(code, path + ": " + what, what);
}

}  // namespace

PdfTargetFile::PdfTargetFile(std::string path, const PdfModule& renderer)
    : path_(std::move(path)), renderer_(renderer) {}

std::size_t PdfTargetFile::write(std::string_view bytes, StreamKind language) {
  if (bytes.empty()) return 0;
  if (bytes.size() > maxHeldBytes - held_)
    fault(errorCode::outOfPaper, path_, "more than a PDF port takes in one run of the program");
  if (job_.empty()) jobLanguage_ = language;
  job_.append(bytes);
  held_ += bytes.size();
  return bytes.size();
}

// Once, before the first job is added: the jobs of the PDF that is there,
// when the journal beside it describes it.
void PdfTargetFile::takeUpEarlierJobs() {
  if (earlierJobsChecked_) return;
  earlierJobsChecked_ = true;
  if (journalDirectory_.empty()) return;
  std::optional<std::vector<LanguageRun>> earlier = earlierJobs(path_, journalPath());
  if (!earlier) return;
  printed_ = std::move(*earlier);
  continuesEarlierPdf_ = true;
  if (!printed_.empty()) lastLanguage_ = printed_.back().language;
}

void PdfTargetFile::addJob() {
  const bool joins = !printed_.empty() && printed_.back().language == jobLanguage_;
  if (!joins) printed_.push_back({jobLanguage_, {}});
  printed_.back().bytes += job_;
  lastLanguage_ = jobLanguage_;
  job_.clear();
}

void PdfTargetFile::endJob() {
  if (job_.empty() && !unwritten_) return;
  takeUpEarlierJobs();
  if (holding_) {
    // A target that cannot take the PDF fails the first job, as it would
    // without the hold, not only the end of the hold.
    if (!targetChecked_) checkTarget();
    if (!job_.empty()) addJob();
    unwritten_ = true;
    return;
  }
  const std::vector<LanguageRun> before = printed_;
  const StreamKind languageBefore = lastLanguage_;
  const std::string job = job_;
  if (!job_.empty()) addJob();
  try {
    writePdf();
  } catch (...) {
    // The job stays pending: a retry ends it again, an abandon drops it.
    if (!job.empty()) {
      printed_ = before;
      lastLanguage_ = languageBefore;
      job_ = job;
    }
    throw;
  }
}

void PdfTargetFile::checkTarget() {
  const ReplacingFile probe(path_);
  if (!probe.opened()) fault(printerOpenFaultCode(probe.failure()), path_, probe.openError());
  targetChecked_ = true;
}

void PdfTargetFile::abandonJob() {
  held_ -= job_.size();
  job_.clear();
}

void PdfTargetFile::hold(bool held) {
  holding_ = held;
  targetChecked_ = false;
  if (!held && unwritten_) writePdf();
}

std::string PdfTargetFile::journalPath() const { return journalPathFor(journalDirectory_, path_); }

void PdfTargetFile::writeJournal(std::uint64_t pdfHash) const {
  if (!makeJournalDirectory(journalDirectory_)) return;
  ReplacingFile journal(journalPath());
  if (journal.opened() && journal.write(journalText(printed_, pdfHash))) journal.commit();
}

// The PDF, then the journal that describes it, each whole or not at all. A
// kill between the two leaves the journal of the PDF before, which the next
// run does not take up: the PDF is then replaced and kept as FILE~.
void PdfTargetFile::writePdf() {
  ReplacingFile file(path_);
  // A target refused as no file has no errno: it is unavailable.
  if (!file.opened()) fault(printerOpenFaultCode(file.failure()), path_, file.openError());
  ContentHash hash;
  const std::string renderError = renderer_.render(printed_, [&](std::string_view bytes) {
    hash.add(bytes);
    return file.write(bytes);
  });
  // A PDF that cairo could not make, its file being fine, is a fault of the device.
  if (!renderError.empty())
    fault(file.failure() ? printerWriteFaultCode(file.failure()) : errorCode::deviceFault, path_, renderError);
  const bool keepOld = !writtenThisRun_ && !continuesEarlierPdf_;
  if (const std::string error = file.commit(keepOld ? path_ + "~" : std::string()); !error.empty())
    fault(printerWriteFaultCode(file.failure()), path_, error);
  writtenThisRun_ = true;
  unwritten_ = false;
  // The PDF is whole without it: a journal that cannot be written only
  // means that the next run keeps this PDF as FILE~ and starts a new one.
  if (!journalDirectory_.empty()) writeJournal(hash.value());
}

}  // namespace catlabel::pdf
