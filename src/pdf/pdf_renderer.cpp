#include "pdf/pdf_renderer.h"

#include <utility>

namespace catlabel::pdf {

namespace {

std::string withThousands(int number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

PdfRenderer::PdfRenderer(const RenderOptions& options, PdfBytes out, NoticeReport report)
    : options_(options),
      notices_(std::move(report)),
      writer_(std::move(out), options.guide, notices_),
      pages_(writer_, notices_, options.maxPages),
      interpreter_(makeInterpreter(options.kind, pages_, notices_)) {}

// Until the start is judged nothing is drawn, so that a refused stream
// gives no page at all.
void PdfRenderer::feed(std::string_view bytes) {
  if (finished_ || stopped()) return;
  if (judged_) return interpreter_->feed(bytes);
  judge_.look(bytes);
  held_.append(bytes);
  if (judge_.judgedAll() || held_.size() >= maxHeldBytes) judgeHeldStart();
}

void PdfRenderer::judgeHeldStart() {
  judged_ = true;
  refused_ = !options_.force && judge_.mostlyNotPrinterText();
  if (!refused_) interpreter_->feed(held_);
  held_.clear();
  held_.shrink_to_fit();
}

void PdfRenderer::changeLanguage(StreamKind kind) {
  if (finished_) return;
  if (!judged_) judgeHeldStart();
  if (stopped()) return;
  interpreter_->finish();
  pages_.ejectIfMarked();
  pages_.setOrientation(Orientation::portrait);
  interpreter_ = makeInterpreter(kind, pages_, notices_);
}

RenderResult PdfRenderer::finish() {
  if (finished_) return result_;
  finished_ = true;
  if (!judged_) judgeHeldStart();
  if (!stopped()) interpreter_->finish();
  if (!refused_) pages_.finish();
  result_.pages = pages_.pagesOut();
  result_.error = writer_.finish();
  if (refused_) {
    result_.stop = RenderStop::notPrinterText;
    result_.error = "the stream is mostly not printer text (" + std::to_string(judge_.foreignPercent()) +
                    "% of its first bytes are control codes of no printer)";
  } else if (pages_.limitReached()) {
    result_.stop = RenderStop::pageLimit;
    result_.error = "the stream has more than " + withThousands(options_.maxPages) + " pages, the page limit";
  }
  return result_;
}

}  // namespace catlabel::pdf
