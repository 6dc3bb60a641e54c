#pragma once
// The command line of catlabel-pdf:
//   catlabel-pdf [--pcl] [--sheet 5196|5197|sleeve] [-o FILE] [FILE]
#include <optional>
#include <string>
#include <vector>

#include "pdf/pdf_renderer.h"

namespace catlabel::pdf {

enum class PdfAction { render, showUsage, showVersion };

struct PdfCommandLine {
  PdfAction action = PdfAction::render;
  RenderOptions options;
  std::string input;   // empty or "-": standard input
  std::string output;  // empty or "-": standard output
};

struct ParsedPdfCommandLine {
  std::optional<PdfCommandLine> commandLine;
  std::string error;  // why there is none
};

ParsedPdfCommandLine parsePdfCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* pdfDiagnosticPrefix = "catlabel-pdf: ";
std::string pdfUsageText();
std::string pdfShortUsageText();

}  // namespace catlabel::pdf
