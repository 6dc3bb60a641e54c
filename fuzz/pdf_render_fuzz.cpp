// libFuzzer harness of the PDF renderer: any bytes, rendered as a dot-matrix
// stream and as PCL to a PDF that is thrown away. The bytes are fed in pieces
// whose size follows the input's length, so commands are cut at every place.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pdf/pdf_renderer.h"

// Fontconfig's pattern cache, held by cairo for the whole process, is out of
// the leak checker's sight; it is freed only by releaseFontCaches at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace catlabel::pdf;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t piece = size % 13 + 1;
  for (const StreamKind kind : {StreamKind::dotMatrix, StreamKind::pcl}) {
    const SheetGuide guide = kind == StreamKind::pcl ? SheetGuide::avery5196 : SheetGuide::none;
    // Forced: fuzzed bytes are rarely printer text, and the interpreters are what is fuzzed.
    PdfRenderer renderer({kind, guide, defaultMaxPages, true}, [](std::string_view) { return true; });
    for (std::size_t at = 0; at < bytes.size(); at += piece) renderer.feed(bytes.substr(at, piece));
    renderer.finish();
  }
  return 0;
}
