#pragma once
// The PDF file of a printer port's "pdf:FILE" target. A PDF cannot be
// appended to, so the target keeps every job it is sent during the run of
// the program and, at the end of each job, writes the PDF of all of them
// anew, through a temporary file: the file always holds everything printed
// so far, whole, and labels that several print runs place on one sheet share
// its page, as in a printer. The first PDF of a run replaces the file of an
// earlier run, which is kept as FILE~.
#include <cstddef>
#include <string>
#include <string_view>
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
  // Writes the PDF with the job; the faults of the file are the printer
  // codes, and a failed end keeps the job for another try.
  void endJob();
  void abandonJob();

  // What one run of the program may send to one target.
  static constexpr std::size_t maxHeldBytes = std::size_t{64} << 20;

 private:
  void writePdf() const;

  std::string path_;
  const PdfModule& renderer_;
  std::vector<LanguageRun> printed_;
  std::string job_;
  StreamKind jobLanguage_ = StreamKind::dotMatrix;
  StreamKind lastLanguage_ = StreamKind::dotMatrix;
  std::size_t held_ = 0;
  bool writtenThisRun_ = false;
};

}  // namespace catlabel::pdf
