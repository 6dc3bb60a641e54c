#include "pdf/pdf_command_line.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/option_scanner.h"

namespace catlabel::pdf {

namespace {

constexpr std::string_view usageLine = "Usage: catlabel-pdf [--pcl] [--sheet 5196|5197|sleeve] [-o FILE] [FILE]\n";
constexpr int mostPages = 1'000'000'000;

struct Parser {
  OptionScanner scanner;
  PdfCommandLine result;
  std::string error;
  bool inputGiven = false;

  bool fail(const std::string& message) {
    error = pdfDiagnosticPrefix + message;
    return false;
  }

  bool sheet(const std::string& value) {
    const std::optional<SheetGuide> guide = sheetGuideNamed(value);
    if (!guide) return fail("--sheet takes 5196, 5197 or sleeve, not '" + value + "'");
    result.options.guide = *guide;
    return true;
  }

  bool maxPages(const std::string& value) {
    int pages = 0;
    std::size_t used = 0;
    try {
      pages = std::stoi(value, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != value.size() || pages < 1 || pages > mostPages)
      return fail("--max-pages takes a number of pages from 1 to " + std::to_string(mostPages) + ", not '" + value +
                  "'");
    result.options.maxPages = pages;
    return true;
  }

  bool output(const std::string& value) {
    if (value.empty()) return fail("-o needs a file name");
    result.output = value;
    return true;
  }

  bool option(const std::string& argument) {
    const auto [name, inlineValue] = splitOption(argument);
    const bool takesValue = name == "--sheet" || name == "-o" || name == "--output" || name == "--max-pages";
    if (!takesValue && inlineValue) return fail(takesNoValueText(name));
    if (name == "--help") return setAction(PdfAction::showUsage);
    if (name == "--version") return setAction(PdfAction::showVersion);
    if (name == "--pcl") {
      result.options.kind = StreamKind::pcl;
      return true;
    }
    if (name == "--force") {
      result.options.force = true;
      return true;
    }
    if (!takesValue) return fail(unknownOptionText(argument));
    const std::optional<std::string> value = scanner.valueOf(inlineValue);
    if (!value) return fail(needsValueText(name));
    if (name == "--max-pages") return maxPages(*value);
    return name == "--sheet" ? sheet(*value) : output(*value);
  }

  // --help wins over --version, and both over rendering.
  bool setAction(PdfAction action) {
    if (action == PdfAction::showUsage || result.action == PdfAction::render) result.action = action;
    return true;
  }

  bool input(const std::string& argument) {
    if (inputGiven) return fail("only one input file can be given, not also '" + argument + "'");
    inputGiven = true;
    result.input = argument;
    return true;
  }

  bool parse() {
    return scanner.scan([this](const std::string& argument) { return option(argument); },
                        [this](const std::string& argument) { return input(argument); });
  }
};

}  // namespace

ParsedPdfCommandLine parsePdfCommandLine(const std::vector<std::string>& arguments) {
  Parser parser{OptionScanner(arguments), {}, {}, false};
  if (!parser.parse()) return {std::nullopt, parser.error};
  return {std::move(parser.result), {}};
}

std::string pdfUsageText() {
  return std::string(usageLine) +
         "\n"
         "Renders a printer stream of CATLABEL to a PDF that any printer can print,\n"
         "with every character where the stream puts it on letter paper.\n"
         "\n"
         "  FILE                  the stream to read; standard input when absent or -\n"
         "  -o FILE               write the PDF to FILE; standard output when absent\n"
         "  --pcl                 the stream is HP PCL (Laser Printer, Avery-Laser,\n"
         "                        Sleeve on LJ 3); without it, NonLaser Printer codes\n"
         "  --sheet 5196|5197|sleeve\n"
         "                        draw the outlines of Avery 5196 or 5197 labels, or\n"
         "                        of the 8 1/2 x 5 1/2 inch sleeve sheet, in light\n"
         "                        grey on every page\n"
         "  --max-pages N         stop with an error at a stream of more than N pages\n"
         "                        (10,000 when not given)\n"
         "  --force               render a stream that is mostly not printer text\n"
         "                        (more than one byte in sixteen of its first 64 KiB\n"
         "                        is a control code that no printer stream holds)\n"
         "  --help                show this help and end\n"
         "  --version             show the version and end\n";
}

std::string pdfShortUsageText() { return std::string(usageLine) + "Try 'catlabel-pdf --help' for more.\n"; }

}  // namespace catlabel::pdf
