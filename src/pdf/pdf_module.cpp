#include "pdf/pdf_module.h"

#include "pdf/pdf_renderer.h"

namespace catlabel::pdf {

namespace {

class LinkedPdfModule final : public PdfModule {
 public:
  std::string render(const std::vector<LanguageRun>& runs, const PdfBytes& out) const override {
    PdfRenderer renderer({runs.empty() ? StreamKind::dotMatrix : runs.front().language, SheetGuide::none}, out);
    for (const LanguageRun& run : runs) {
      if (&run != &runs.front()) renderer.changeLanguage(run.language);
      renderer.feed(run.bytes);
    }
    return renderer.finish().error;
  }
  void releaseFontCaches() const override { pdf::releaseFontCaches(); }
};

}  // namespace

const PdfModule& linkedPdfModule() {
  static const LinkedPdfModule module;
  return module;
}

}  // namespace catlabel::pdf
