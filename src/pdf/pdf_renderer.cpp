#include "pdf/pdf_renderer.h"

#include <utility>

namespace catlabel::pdf {

PdfRenderer::PdfRenderer(const RenderOptions& options, PdfBytes out, NoticeReport report)
    : notices_(std::move(report)),
      writer_(std::move(out), options.guide, notices_),
      pages_(writer_, notices_),
      interpreter_(makeInterpreter(options.kind, pages_, notices_)) {}

void PdfRenderer::feed(std::string_view bytes) {
  if (!finished_) interpreter_->feed(bytes);
}

void PdfRenderer::changeLanguage(StreamKind kind) {
  if (finished_) return;
  interpreter_->finish();
  pages_.ejectIfMarked();
  pages_.setOrientation(Orientation::portrait);
  interpreter_ = makeInterpreter(kind, pages_, notices_);
}

RenderResult PdfRenderer::finish() {
  if (finished_) return result_;
  finished_ = true;
  interpreter_->finish();
  pages_.finish();
  result_.pages = pages_.pagesOut();
  result_.error = writer_.finish();
  return result_;
}

}  // namespace catlabel::pdf
