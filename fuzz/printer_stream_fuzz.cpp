// libFuzzer harness of the two printer languages the PDF renderer reads: any
// bytes, as a dot-matrix stream and as PCL, interpreted into printed pages
// without drawing them, so that the parsers and the page model take millions
// of inputs (the renderer's own harness draws every page with cairo as well).
// Every cell placed must have finite numbers, and a page is bounded.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pdf/pdf_renderer.h"
#include "pdf/printed_pages.h"
#include "pdf/stream_interpreter.h"

namespace {

using namespace catlabel::pdf;

class CheckedPages : public PageSink {
 public:
  void printPage(const Page& page) override {
    if (page.cells.size() > 2'000'000) std::abort();
    for (const PrintedCell& cell : page.cells)
      if (!std::isfinite(cell.left) || !std::isfinite(cell.top) || !std::isfinite(cell.width) ||
          !std::isfinite(cell.height) || !std::isfinite(cell.pointSize))
        std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t piece = size % 7 + 1;
  for (const StreamKind kind : {StreamKind::dotMatrix, StreamKind::pcl}) {
    CheckedPages sink;
    Notices notices({});
    PrintedPages pages(sink, notices, defaultMaxPages);
    const auto interpreter = makeInterpreter(kind, pages, notices);
    for (std::size_t at = 0; at < bytes.size(); at += piece) interpreter->feed(bytes.substr(at, piece));
    interpreter->finish();
    pages.finish();
  }
  return 0;
}
