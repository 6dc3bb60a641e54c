// Damaged streams never crash the renderer, never make it read beyond its
// input, and still give a whole PDF: cut-off escapes, huge parameters, data
// blocks with wrong byte counts, binary noise.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/pdf_renderer.h"
#include "pdf/printer_streams.h"

namespace catlabel::pdf::testing {
namespace {

// Feeds broken printer streams to the renderer and judges what comes out rather than how it was
// read. Most input goes through render, which gathers the PDF bytes and the final result, and then
// through expectWholePdf, once as PCL and once as dot-matrix codes. The streams come from a table
// of cases, generated noise, and one label run cut at each possible length. The last two tests use
// capture instead, to look at the notices and at the cells kept for a page.
struct Rendered {
  RenderResult result;
  std::string pdf;
};

Rendered render(StreamKind kind, const std::string& stream) {
  Rendered out;
  // Forced, so that binary noise reaches the interpreters rather than being refused.
  PdfRenderer renderer({kind, SheetGuide::avery5196, defaultMaxPages, true}, [&](std::string_view bytes) {
    out.pdf += bytes;
    return true;
  });
  // The output arrives in pieces through the callback, so neither the PDF nor the result is judged
  // before finish has returned.
  renderer.feed(stream);
  out.result = renderer.finish();
  return out;
}

void expectWholePdf(const Rendered& r, const std::string& what) {
  EXPECT_TRUE(r.result.ok()) << what << ": " << r.result.error;
  EXPECT_GE(r.result.pages, 1) << what;
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(r.pdf.rfind("%PDF-", 0), 0u) << what;
  // The end mark must lie in the last 16 bytes, which leaves room for a line end after it. The
  // size check keeps the subtraction from wrapping round when the output is shorter than that.
  EXPECT_NE(r.pdf.find("%%EOF", r.pdf.size() > 16 ? r.pdf.size() - 16 : 0), std::string::npos) << what;
}

std::string noise(std::size_t size, std::uint32_t seed) {
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    // A linear congruential generator, wrapping at 32 bits: the same seed gives the same bytes, so
    // a failure can be repeated. The top byte is taken because the low bits have short periods;
    // the lowest one merely alternates.
    seed = seed * 1664525u + 1013904223u;
    out += static_cast<char>(seed >> 24);
  }
  return out;
}

struct DamagedCase {
  const char* name;
  // A std::string because some cases contain zero bytes, which would end a C string.
  std::string bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

const std::vector<DamagedCase>& damagedStreams() {
  // Several counts promise more than follows: 400 transparent bytes are announced and three given,
  // and 4294967296 is one more than 32 bits can hold. Hex escapes stand in literals of their own
  // where letters such as abc come next, since those would be read as more hex digits.
  static const std::vector<DamagedCase> cases = {
      {"huge row and column", esc + "&a99999999999999999999999999R" + esc + "&a-99999999999C" + "X" + esc + "&a+9e9C"},
      {"a value of ten thousand digits", esc + "&a" + std::string(10000, '9') + "." + std::string(100, '9') + "RX"},
      {"tiny pitch and huge type", esc + "(s0.0000001h99999999999V" + "X" + esc + "(s99999H" + "X"},
      {"zero spacing", esc + "&l0C" + esc + "&k0H" + "XX\r\n\r\nXX" + esc + "&l0E" + esc + "&l0F\n\n\n"},
      {"margins past the page", esc + "&l999999999E" + esc + "&a99999L" + esc + "&a-5M" + "X\r\nX"},
      {"text length zero with many lines", esc + "&l1F" + esc + "&l0L" + esc + "&l1L" + std::string(500, '\n')},
      {"wrap with no room", esc + "&s0C" + esc + "&a10L" + esc + "&a10M" + std::string(300, 'W')},
      {"cursor stack abuse", [] {
         // Fifty pushes of the cursor position, then sixty pops with a letter after each, so at
         // least ten pops find the stack empty.
         std::string s;
         for (int i = 0; i < 50; ++i) s += esc + "&f0S";
         for (int i = 0; i < 60; ++i) s += esc + "&f1SX";
         return s;
       }()},
      {"soft font count beyond the end", esc + "*c71D" + esc + ")s999999999W" + "header"},
      {"soft font count negative and fractional", esc + ")s-64W" + "ABC" + esc + ")s2.75W" + "XYZ"},
      {"transparent data cut off", esc + "&p400X" + "\x01\x02\x1b"},
      {"raster count huge", esc + "*b4294967296W" + "abc"},
      {"a lone escape at the end", "TEXT" + esc},
      {"escape after escape", std::string(1000, '\x1b') + "E"},
      {"dot-matrix graphics cut off", esc + "K" + "\xff\xff" + "abc" + esc + "*" + "\x48\xff\xff"},
      {"dot-matrix list without end", esc + "D" + std::string(100, '\x05') + esc + "B" + "\x01"},
      {"dot-matrix page length cut off", esc + "C" + std::string(1, '\0')},
      {"form feeds and backspaces", std::string(200, '\f') + std::string(300, '\b') + std::string(100, '\t')},
      {"overprinting", [] {
         // Carriage returns without line feeds put all 18,000 letters on one line.
         std::string s;
         for (int i = 0; i < 2000; ++i) s += "OVERPRINT\r";
         return s;
       }()},
      {"binary noise", noise(65536, 19920404)},
  };
  return cases;
}

class DamagedStream : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStream, GivesAWholePdfInBothLanguages) {
  expectWholePdf(render(StreamKind::pcl, GetParam().bytes), std::string(GetParam().name) + " as PCL");
  expectWholePdf(render(StreamKind::dotMatrix, GetParam().bytes), std::string(GetParam().name) + " as dot-matrix");
}

// Tests are numbered because the case names contain spaces, which test names do not allow. A case
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Streams, DamagedStream, ::testing::ValuesIn(damagedStreams()),
                         [](const ::testing::TestParamInfo<DamagedCase>& testCase) { return "Case" + std::to_string(testCase.index); });

// Every way to cut a label run short, inside its setup, its soft font or its text.
TEST(DamagedStream, EveryCutOffOfALabelRunGivesAWholePdf) {
  // The font data is exactly the eight bytes announced, among them an escape, a form feed and a
  // line end that belong to the data and are no commands.
  const std::string run = esc + "*c71D" + esc + ")s8W" + "\x1b\f\r\nABCD" + esc + "*c71D" + esc + "(71X" +
                          laserSmallSetup + "45l34R" + lineEnd + cp437("┌──┐") + "LABEL" + laserReset;
  // Both ends are included: length 0 is an empty stream, which must still give a page, and the
  // last round is the whole run.
  for (std::size_t length = 0; length <= run.size(); ++length) {
    const std::string cut = run.substr(0, length);
    expectWholePdf(render(StreamKind::pcl, cut), "PCL cut at " + std::to_string(length));
    expectWholePdf(render(StreamKind::dotMatrix, cut), "dot-matrix cut at " + std::to_string(length));
  }
}

TEST(DamagedStream, ACutOffCommandIsReported) {
  // The PCL command lacks its closing letter. ESC K below needs two count bytes and gets one.
  EXPECT_EQ(capture(StreamKind::pcl, "TEXT" + esc + "&l").notices,
            std::vector<std::string>{"the stream ends inside a PCL command"});
  EXPECT_EQ(capture(StreamKind::dotMatrix, "TEXT" + esc + "K" + "\x10").notices,
            std::vector<std::string>{"the stream ends inside the printer command ESC K (27 75)"});
}

TEST(DamagedStream, EndlessOverprintingKeepsAMillionCellsOfAPage) {
  std::string stream;
  for (int i = 0; i < 110'000; ++i) stream += "OVERPRINTS\r";  // 1.1 million cells
  const CapturedRender render = capture(StreamKind::dotMatrix, stream);
  ASSERT_EQ(render.pages.size(), 1u);
  // Each round adds ten letters, so 100,000 of the 1,100,000 are dropped. The single notice shows
  // that the loss is not reported for each cell.
  EXPECT_EQ(render.pages[0].cells.size(), 1'000'000u);
  ASSERT_EQ(render.notices.size(), 1u);
}

}  // namespace
}  // namespace catlabel::pdf::testing
