#include "pdf/printed_pages.h"

namespace catlabel::pdf {

PrintedPages::PrintedPages(PageSink& sink, Notices& notices, int maxPages)
    : sink_(sink), notices_(notices), maxPages_(maxPages) {}

void PrintedPages::place(const PrintedCell& cell) {
  if (page_.cells.size() >= maxCellsPerPage) {
    notices_.once("a page printed over itself more than a million times; the rest of that page is left out");
    return;
  }
  page_.cells.push_back(cell);
}

void PrintedPages::fill(const FilledRect& rect) {
  if (page_.fills.size() >= maxCellsPerPage) {
    notices_.once("a page filled more than a million rectangles; the rest of that page is left out");
    return;
  }
  page_.fills.push_back(rect);
}

void PrintedPages::eject() {
  if (pagesOut_ >= maxPages_) limitReached_ = true;
  if (limitReached_) {
    page_.cells.clear();
    page_.fills.clear();
    return;
  }
  sink_.printPage(page_);
  ++pagesOut_;
  page_.cells.clear();
  page_.fills.clear();
}

void PrintedPages::ejectIfMarked() {
  if (marked()) eject();
}

void PrintedPages::finish() {
  if (marked() || pagesOut_ == 0) {
    if (!marked()) notices_.once("the stream prints nothing; the PDF holds one blank page");
    eject();
  }
}

}  // namespace catlabel::pdf
