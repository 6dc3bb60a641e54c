#pragma once
// Ejected pages to a PDF file through cairo, page by page as they come: the
// sheet guide, then the text layer of the box-drawing characters (in white,
// so copying the PDF's text gives the borders too), the lines and fills of
// those characters, and the text itself in a monospaced face with the glyphs
// of code page 437.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "pdf/notices.h"
#include "pdf/page_model.h"
#include "pdf/sheet_guide.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace catlabel::pdf {

// Receives the PDF's bytes; false when they could not be written.
using PdfBytes = std::function<bool(std::string_view bytes)>;

inline constexpr const char* textFontFamily = "DejaVu Sans Mono";

// The destination as cairo's write callback sees it.
struct PdfOutput {
  PdfBytes bytes;
  bool failed = false;
};

class PdfWriter : public PageSink {
 public:
  PdfWriter(PdfBytes out, SheetGuide guide, Notices& notices);
  ~PdfWriter() override;
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  void printPage(const Page& page) override;
  // Completes the file; the text is empty when the PDF is whole, otherwise
  // it says why not.
  std::string finish();

  // The glyph of a byte in a style's face, 0 when the face has none.
  unsigned long glyphIndex(std::uint8_t style, std::uint8_t byte);

 private:
  struct Face {
    cairo_font_face_t* face = nullptr;
    std::array<unsigned long, 256> glyphs{};
    double advance = 0.6;  // of one character at size 1
  };
  const Face& face(std::uint8_t style);
  void loadFace(std::uint8_t style, Face& face);
  void drawGuide();
  void drawText(const Page& page, bool boxLayer);
  void drawPaint(const Page& page);
  void drawFills(const Page& page);
  bool broken();

  PdfOutput output_;
  SheetGuide guide_;
  Notices& notices_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::array<Face, 4> faces_;  // by style bits
  std::string error_;
};

// Frees the font caches that cairo and fontconfig keep for the whole process,
// at its end, so that a leak checker sees a clean exit. No PdfWriter may live
// then; nothing happens when none was ever made.
void releaseFontCaches();

}  // namespace catlabel::pdf
