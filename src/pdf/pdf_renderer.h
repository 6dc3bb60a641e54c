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
#include "pdf/printer_text_judge.h"
#include "pdf/sheet_guide.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

inline constexpr int defaultMaxPages = 10'000;

struct RenderOptions {
  StreamKind kind = StreamKind::dotMatrix;
  SheetGuide guide = SheetGuide::none;
  // The rendering stops with an error at the page after this one.
  int maxPages = defaultMaxPages;
  // Renders a stream that is mostly no printer text all the same.
  bool force = false;
};

// Why a rendering stopped before its end.
enum class RenderStop { none, pageLimit, notPrinterText };

struct RenderResult {
  int pages = 0;
  std::string error;  // empty when the PDF is whole
  RenderStop stop = RenderStop::none;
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
  // The start of the stream is held until it is judged (printer_text_judge.h).
  static constexpr std::size_t maxHeldBytes = 4 * PrinterTextJudge::window;
  void judgeHeldStart();
  bool stopped() const { return refused_ || pages_.limitReached(); }

  RenderOptions options_;
  Notices notices_;
  PdfWriter writer_;
  PrintedPages pages_;
  std::unique_ptr<StreamInterpreter> interpreter_;
  bool finished_ = false;
  PrinterTextJudge judge_;
  std::string held_;
  bool judged_ = false;
  bool refused_ = false;
  RenderResult result_;
};

}  // namespace catlabel::pdf
