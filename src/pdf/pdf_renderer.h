#pragma once
// Printer streams to PDF, as they come: the renderer of catlabel-pdf, and of
// a printer port that renders in-process. Feed it the bytes in pieces of any
// size, then finish it once; the PDF's bytes go to `out` page by page.
#include <memory>
#include <string>
#include <string_view>

#include "pdf/notices.h"
#include "pdf/pdf_writer.h"
#include "pdf/printed_pages.h"
#include "pdf/sheet_guide.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

struct RenderOptions {
  StreamKind kind = StreamKind::dotMatrix;
  SheetGuide guide = SheetGuide::none;
};

struct RenderResult {
  int pages = 0;
  std::string error;  // empty when the PDF is whole
  bool ok() const { return error.empty(); }
};

class PdfRenderer {
 public:
  // `report` receives each notice about the stream once (unknown commands,
  // a cut-off data block); nothing when it is empty.
  PdfRenderer(const RenderOptions& options, PdfBytes out, NoticeReport report = {});
  void feed(std::string_view bytes);
  // Another printer from here on, as when a port's jobs change language:
  // the sheet printed so far goes out, and the next one starts in portrait.
  void changeLanguage(StreamKind kind);
  RenderResult finish();

 private:
  Notices notices_;
  PdfWriter writer_;
  PrintedPages pages_;
  std::unique_ptr<StreamInterpreter> interpreter_;
  bool finished_ = false;
  RenderResult result_;
};

}  // namespace catlabel::pdf
