#pragma once
// The sheet in the printer: the interpreters place cells on it and eject it;
// each ejected sheet is handed to the page sink at once, so memory holds one
// page, however long the stream.
#include <cstddef>

#include "pdf/notices.h"
#include "pdf/page_model.h"

namespace catlabel::pdf {

class PrintedPages {
 public:
  // After maxPages pages no more go out (limitReached).
  PrintedPages(PageSink& sink, Notices& notices, int maxPages);

  void place(const PrintedCell& cell);
  void fill(const FilledRect& rect);
  bool marked() const { return !page_.cells.empty() || !page_.fills.empty(); }
  // A form feed: the sheet goes out, printed or blank.
  void eject();
  // A reset or a change of orientation: only a printed sheet goes out.
  void ejectIfMarked();
  Orientation orientation() const { return page_.orientation; }
  // Turns the sheet in the printer; callers eject a printed one first.
  void setOrientation(Orientation orientation) { page_.orientation = orientation; }
  const PaperSize& paper() const { return page_.paper; }
  // Another sheet size; callers eject a printed sheet first.
  void setPaper(const PaperSize& paper) { page_.paper = paper; }
  // Registration offsets last for the rest of the stream, resets included.
  void setOffsets(double x, double y) {
    page_.offsetX = x;
    page_.offsetY = y;
  }
  double offsetX() const { return page_.offsetX; }
  double offsetY() const { return page_.offsetY; }
  // The end of the stream: a printed sheet goes out, and a stream that
  // printed nothing still gives one blank page, so the PDF is valid.
  void finish();
  int pagesOut() const { return pagesOut_; }
  // A page beyond the limit was to go out; it and all after it are dropped.
  bool limitReached() const { return limitReached_; }

 private:
  // Overprinting without end (carriage returns and no line feed) must not
  // grow one page without bound; a real page holds some 20,000 cells.
  static constexpr std::size_t maxCellsPerPage = 1'000'000;

  PageSink& sink_;
  Notices& notices_;
  Page page_;
  int maxPages_;
  int pagesOut_ = 0;
  bool limitReached_ = false;
};

}  // namespace catlabel::pdf
