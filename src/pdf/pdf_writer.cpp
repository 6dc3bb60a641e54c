#include "pdf/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "pdf/box_painter.h"
#include "platform/io/cp437.h"
#include "platform/io/utf8.h"

namespace catlabel::pdf {

namespace {

constexpr double guideGrey = 0.78;
constexpr double guideLineWidth = 0.5;
// Cells narrower or smaller than this show nothing; cairo refuses a font
// matrix of size zero, and an error would end the whole document.
constexpr double smallestVisible = 0.01;
constexpr double pi = std::numbers::pi;

bool fontsLoaded = false;

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto& out = *static_cast<PdfOutput*>(closure);
  if (!out.failed && !out.bytes(std::string_view(reinterpret_cast<const char*>(data), length))) out.failed = true;
  return out.failed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

void outline(cairo_t* cr, const GuideOutline& o) {
  const double r = std::min(o.cornerRadius, std::min(o.width, o.height) / 2);
  if (r <= 0) {
    cairo_rectangle(cr, o.x, o.y, o.width, o.height);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, o.x + o.width - r, o.y + r, r, -pi / 2, 0);
  cairo_arc(cr, o.x + o.width - r, o.y + o.height - r, r, 0, pi / 2);
  cairo_arc(cr, o.x + r, o.y + o.height - r, r, pi / 2, pi);
  cairo_arc(cr, o.x + r, o.y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

bool visible(const PrintedCell& cell) {
  return cell.width >= smallestVisible && cell.pointSize >= smallestVisible && std::isfinite(cell.left) &&
         std::isfinite(cell.top);
}

// Glyphs in a row that share face and size are shown with one call.
struct RunKey {
  std::uint8_t style;
  float pointSize, width;
  bool operator==(const RunKey&) const = default;
};

}  // namespace

PdfWriter::PdfWriter(PdfBytes out, SheetGuide guide, Notices& notices)
    : output_{std::move(out)}, guide_(guide), notices_(notices) {
  surface_ = cairo_pdf_surface_create_for_stream(writeBytes, &output_, sheetWidth, sheetHeight);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "catlabel-pdf");
  cr_ = cairo_create(surface_);
}

PdfWriter::~PdfWriter() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  for (Face& face : faces_)
    if (face.face) cairo_font_face_destroy(face.face);
}

// A face is loaded when a style is first printed; most streams use one.
const PdfWriter::Face& PdfWriter::face(std::uint8_t style) {
  Face& face = faces_[style & 3];
  if (!face.face) loadFace(style & 3, face);
  return face;
}

void PdfWriter::loadFace(std::uint8_t style, Face& face) {
  fontsLoaded = true;
  face.face = cairo_toy_font_face_create(textFontFamily,
                                         (style & italicStyle) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                         (style & boldStyle) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t unit;
  cairo_matrix_init_identity(&unit);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face.face, &unit, &unit, options);
  // The whole code page in one call: a face maps each character to one glyph.
  std::string codePage;
  for (int byte = 0; byte < 256; ++byte) codePage += utf8Encode(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, codePage.data(), static_cast<int>(codePage.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      count == static_cast<int>(face.glyphs.size()))
    for (int byte = 0; byte < count; ++byte) face.glyphs[byte] = glyphs[byte].index;
  cairo_glyph_free(glyphs);
  cairo_glyph_t zero{face.glyphs['0'], 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(scaled, &zero, 1, &extents);
  if (extents.x_advance > smallestVisible) face.advance = extents.x_advance;
  cairo_scaled_font_destroy(scaled);
  cairo_font_options_destroy(options);
}

unsigned long PdfWriter::glyphIndex(std::uint8_t style, std::uint8_t byte) { return face(style).glyphs[byte]; }

bool PdfWriter::broken() {
  if (error_.empty() && output_.failed) error_ = "the PDF could not be written";
  if (error_.empty() && cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
    error_ = std::string("drawing the PDF failed: ") + cairo_status_to_string(cairo_status(cr_));
  return !error_.empty();
}

void PdfWriter::printPage(const Page& page) {
  if (broken()) return;
  cairo_pdf_surface_set_size(surface_, page.paper.width, page.paper.height);
  cairo_save(cr_);
  drawGuide();
  cairo_translate(cr_, page.offsetX, page.offsetY);
  const PageTransform t = sheetTransform(page.orientation, page.paper);
  cairo_matrix_t toSheet;
  cairo_matrix_init(&toSheet, t.xx, t.yx, t.xy, t.yy, t.x0, t.y0);
  cairo_transform(cr_, &toSheet);
  drawText(page, true);
  drawPaint(page);
  drawFills(page);
  drawText(page, false);
  cairo_restore(cr_);
  cairo_show_page(cr_);
}

void PdfWriter::drawGuide() {
  const std::vector<GuideOutline> outlines = sheetGuideOutlines(guide_);
  if (outlines.empty()) return;
  for (const GuideOutline& o : outlines) outline(cr_, o);
  cairo_set_source_rgb(cr_, guideGrey, guideGrey, guideGrey);
  cairo_set_line_width(cr_, guideLineWidth);
  cairo_stroke(cr_);
}

// The box layer is the text of the painted characters, in white under their
// lines: invisible on paper, but there for searching and copying.
void PdfWriter::drawText(const Page& page, bool boxLayer) {
  const double shade = boxLayer ? 1.0 : 0.0;
  cairo_set_source_rgb(cr_, shade, shade, shade);
  std::vector<cairo_glyph_t> run;
  RunKey key{};
  const auto flush = [&] {
    if (run.empty()) return;
    const Face& runFace = face(key.style);
    cairo_set_font_face(cr_, runFace.face);
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, key.width / runFace.advance, key.pointSize);
    cairo_set_font_matrix(cr_, &size);
    cairo_show_glyphs(cr_, run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  for (const PrintedCell& cell : page.cells) {
    if (isPaintedGlyph(cell.byte) != boxLayer || !visible(cell)) continue;
    const unsigned long glyph = glyphIndex(cell.style, cell.byte);
    if (glyph == 0) {
      notices_.once("the font has no glyph for code page 437 character " + std::to_string(cell.byte) +
                    "; it is left blank");
      continue;
    }
    const RunKey cellKey{static_cast<std::uint8_t>(cell.style & 3), cell.pointSize, cell.width};
    if (!(cellKey == key)) {
      flush();
      key = cellKey;
    }
    run.push_back({glyph, cell.left, cell.baseline()});
  }
  flush();
}

void PdfWriter::drawPaint(const Page& page) {
  PaintLayer layer;
  for (const PrintedCell& cell : page.cells)
    if (isPaintedGlyph(cell.byte) && visible(cell)) paintGlyph(cell, layer);
  for (std::size_t tone = 0; tone < layer.tones.size(); ++tone) {
    if (layer.tones[tone].empty()) continue;
    const double grey = 1.0 - toneInk[tone];
    cairo_set_source_rgb(cr_, grey, grey, grey);
    for (const PaintRect& r : layer.tones[tone]) cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    cairo_fill(cr_);
  }
}

void PdfWriter::drawFills(const Page& page) {
  if (page.fills.empty()) return;
  cairo_set_source_rgb(cr_, 0, 0, 0);
  for (const FilledRect& r : page.fills) cairo_rectangle(cr_, r.left, r.top, r.width, r.height);
  cairo_fill(cr_);
}

std::string PdfWriter::finish() {
  broken();
  cairo_surface_finish(surface_);
  if (error_.empty() && output_.failed) error_ = "the PDF could not be written";
  if (error_.empty() && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    error_ = std::string("finishing the PDF failed: ") + cairo_status_to_string(cairo_surface_status(surface_));
  return error_;
}

void releaseFontCaches() {
  if (!fontsLoaded) return;
  cairo_debug_reset_static_data();
  FcFini();
  fontsLoaded = false;
}

}  // namespace catlabel::pdf
