#include "pdf/pdf_target_file.h"

#include <utility>

#include "pdf/replacing_file.h"
#include "platform/io/io_error.h"
#include "platform/printer/host_printer_port.h"

namespace catlabel::pdf {

namespace {

[[noreturn]] void fault(int code, const std::string& path, const std::string& what) {
  throw IoError(code, path + ": " + what);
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

void PdfTargetFile::endJob() {
  if (job_.empty()) return;
  const bool joins = !printed_.empty() && printed_.back().language == jobLanguage_;
  if (!joins) printed_.push_back({jobLanguage_, {}});
  const std::size_t before = printed_.back().bytes.size();
  printed_.back().bytes += job_;
  try {
    writePdf();
  } catch (...) {
    // The job stays pending: a retry ends it again, an abandon drops it.
    if (joins)
      printed_.back().bytes.resize(before);
    else
      printed_.pop_back();
    throw;
  }
  writtenThisRun_ = true;
  lastLanguage_ = jobLanguage_;
  job_.clear();
}

void PdfTargetFile::abandonJob() {
  held_ -= job_.size();
  job_.clear();
}

void PdfTargetFile::writePdf() const {
  ReplacingFile file(path_);
  // A target refused as no file has no errno: it is unavailable.
  if (!file.opened()) fault(printerOpenFaultCode(file.failure()), path_, file.openError());
  const std::string renderError = renderer_.render(printed_, [&](std::string_view bytes) { return file.write(bytes); });
  // A PDF that cairo could not make, its file being fine, is a fault of the device.
  if (!renderError.empty())
    fault(file.failure() ? printerWriteFaultCode(file.failure()) : errorCode::deviceFault, path_, renderError);
  if (const std::string error = file.commit(writtenThisRun_ ? std::string() : path_ + "~"); !error.empty())
    fault(printerWriteFaultCode(file.failure()), path_, error);
}

}  // namespace catlabel::pdf
