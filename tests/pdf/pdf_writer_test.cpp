// The text face has a glyph for every character of code page 437, in all four
// styles, so no character of a listing prints as an empty box.
#include "pdf/pdf_writer.h"

#include <gtest/gtest.h>

namespace catlabel::pdf {
namespace {

TEST(PdfWriter, TheFaceHasEveryCodePage437Glyph) {
  Notices notices({});
  PdfWriter writer([](std::string_view) { return true; }, SheetGuide::none, notices);
  for (std::uint8_t style = 0; style < 4; ++style)
    for (int byte = 1; byte < 256; ++byte)
      EXPECT_NE(writer.glyphIndex(style, static_cast<std::uint8_t>(byte)), 0u) << "style " << int(style) << ", byte " << byte;
  EXPECT_TRUE(writer.finish().empty());
}

TEST(PdfWriter, AFailedWriteIsReported) {
  Notices notices({});
  PdfWriter writer([](std::string_view) { return false; }, SheetGuide::none, notices);
  Page page;
  page.cells.push_back(PrintedCell{10, 10, 7.2f, 12, 12, 'A', 0});
  writer.printPage(page);
  EXPECT_EQ(writer.finish(), "the PDF could not be written");
}

}  // namespace
}  // namespace catlabel::pdf
