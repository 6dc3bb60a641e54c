#pragma once
// Running printer streams in the tests: through the interpreters into a list
// of pages, or through the catlabel-pdf program and pdftotext -bbox into the
// words of the PDF with their boxes.
#include <string>
#include <vector>

#include "pdf/page_model.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf::testing {

struct CapturedRender {
  std::vector<Page> pages;
  std::vector<std::string> notices;
  std::string text() const;  // the bytes of every cell, in printing order
};

// Renders the stream fed in pieces of `chunk` bytes (0: all at once).
CapturedRender capture(StreamKind kind, const std::string& stream, std::size_t chunk = 0);

struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the sheet's top left
  std::string text;  // UTF-8
};

struct ProgramRun {
  int status = -1;
  std::string pdf;
  std::string errors;  // standard error
};

// Runs catlabel-pdf with the arguments (each quoted for the shell) and the
// stream on standard input; the PDF is what it wrote to standard output.
ProgramRun runCatlabelPdf(const std::vector<std::string>& arguments, const std::string& stream);

std::vector<PdfWord> pdfWords(const std::string& pdf);
int pdfPageCount(const std::string& pdf);
// The first word that is `text`; a failed expectation when there is none.
PdfWord findWord(const std::vector<PdfWord>& words, const std::string& text);

}  // namespace catlabel::pdf::testing
