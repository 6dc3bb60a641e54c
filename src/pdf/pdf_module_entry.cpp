// The entry point of the PDF module (pdf_module.h), the one symbol it exports.
#include "pdf/pdf_module.h"

extern "C" __attribute__((visibility("default"))) const catlabel::pdf::PdfModule* catlabel_pdf_module_1() {
  return &catlabel::pdf::linkedPdfModule();
}
