#pragma once
// The renderer of the pdf: ports, on cairo, is a module that catlabel loads
// only when a port has a pdf: target, so that a run without one maps none of
// cairo's libraries. Across the boundary go a target's jobs and the sink of
// its PDF; the file, its faults and their printer codes stay in the program.
#include <string>
#include <vector>

#include "pdf/pdf_writer.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

// Jobs in a row in one language: one stream to one printer.
struct LanguageRun {
  StreamKind language;
  std::string bytes;
};

class PdfModule {
 public:
  // The PDF of the runs, each after the other as another printer, to `out`;
  // the text is empty when the PDF is whole, otherwise it says why not.
  virtual std::string render(const std::vector<LanguageRun>& runs, const PdfBytes& out) const = 0;
  // releaseFontCaches() of the module's renderer.
  virtual void releaseFontCaches() const = 0;

 protected:
  ~PdfModule() = default;
};

// The module's one exported symbol, a function returning its PdfModule;
// the number changes with the interface, so that a module of another
// build of the program is refused, not called.
inline constexpr const char* pdfModuleEntry = "catlabel_pdf_module_1";

// The renderer itself, for what links it in: the module and the tests.
const PdfModule& linkedPdfModule();

// The module of the running program, loaded once: beside the executable (the
// build tree) or in its install folder, never from a search path. Throws
// std::invalid_argument, as a --port that cannot be honoured, naming the
// module and the loader's reason.
const PdfModule& loadPdfModule();
// The module if loadPdfModule() has loaded it (a cups: port loads it when a
// queue first needs a PDF), for the release of its caches at the end.
const PdfModule* loadedPdfModule();

}  // namespace catlabel::pdf
