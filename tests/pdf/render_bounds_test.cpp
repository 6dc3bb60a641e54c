// The bounds of a rendering, in catlabel-pdf and in a pdf: port: a stream of
// more pages than the limit stops with an error, and one that is mostly not
// printer text is refused unless forced, while the binary data of a PCL
// block (a soft font) and a short stream pass.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/pdf_printer_port.h"
#include "platform/io/io_error.h"
#include "platform/printer/memory_printer_port.h"
#include "support/temp_dir.h"

namespace catlabel::pdf::testing {
namespace {

std::string formFeeds(int count) { return std::string(static_cast<std::size_t>(count), '\f'); }

std::string pages(int count) {
  std::string stream;
  for (int page = 1; page <= count; ++page) stream += "PAGE " + std::to_string(page) + "\r\n\f";
  return stream;
}

// Bytes as a program or a compressed file holds them.
std::string noise(std::size_t size) {
  std::mt19937 generator(28);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
  return bytes;
}

// A soft font's header and one character's bitmap, both binary by right,
// then enough text for the stream to be judged.
std::string softFontThenText() {
  const std::string header = noise(64), bitmap = noise(8000);
  std::string stream = "\x1B*c1D\x1B)s64W" + header + "\x1B*c65E\x1B(s8000W" + bitmap + "\x1B(1X";
  for (int line = 0; line < 60; ++line) stream += "LABEL TEXT\r\n";
  return stream;
}

// What the port's job ended with: empty when the PDF was written.
std::string portFailure(const std::string& stream, StreamKind kind) {
  catlabel::testing::TempDir dir;
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + (dir / "out.pdf"), "", ""}, &linkedPdfModule());
  port.open(0);
  port.setJobLanguage(kind == StreamKind::pcl ? PrinterLanguage::pcl : PrinterLanguage::dotMatrix);
  try {
    writeAll(port, stream);
    port.endJob();
  } catch (const IoError& error) {
    return error.detail();
  }
  return {};
}

TEST(RenderBounds, PageLimitAndPrinterTextInBothRenderers) {
  const struct {
    const char* what;
    std::vector<std::string> options;  // of catlabel-pdf; the port has the defaults
    std::string stream;
    const char* failure;  // empty when the PDF is made
  } cases[] = {
      {"a million form feeds", {}, formFeeds(1'000'000), "the stream has more than 10,000 pages, the page limit"},
      {"10,000 pages", {}, formFeeds(10'000), ""},
      {"three pages under a limit of three", {"--max-pages", "3"}, pages(3), ""},
      {"four pages over a limit of three", {"--max-pages", "3"}, pages(4), "more than 3 pages, the page limit"},
      {"a binary", {}, noise(200'000), "the stream is mostly not printer text"},
      {"a binary forced", {"--force", "--max-pages", "100000"}, noise(20'000), ""},
      {"a binary too short to judge", {}, noise(300), ""},
      {"a soft font before its text", {"--pcl"}, softFontThenText(), ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runCatlabelPdf(c.options, c.stream);
    const std::string failure = c.failure;
    EXPECT_EQ(run.status, failure.empty() ? 0 : 1) << c.what << ": " << run.errors;
    if (!failure.empty()) {
      EXPECT_NE(run.errors.find(failure), std::string::npos) << c.what << ": " << run.errors;
    }
    const bool portDefaults = c.options.empty() || c.options == std::vector<std::string>{"--pcl"};
    if (!portDefaults) continue;
    const std::string portError = portFailure(c.stream, c.options.empty() ? StreamKind::dotMatrix : StreamKind::pcl);
    if (failure.empty())
      EXPECT_EQ(portError, "") << c.what;
    else
      EXPECT_NE(portError.find(failure), std::string::npos) << c.what << ": " << portError;
  }
}

}  // namespace
}  // namespace catlabel::pdf::testing
