// catlabel-pdf: a printer stream on standard input or from a file, a PDF on
// standard output or in a file.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/program_identity.h"
#include "pdf/pdf_command_line.h"
#include "pdf/pdf_renderer.h"
#include "pdf/replacing_file.h"
#include "platform/io/line_writing_buffer.h"
#include "platform/io/message_escapes.h"

namespace catlabel::pdf {
namespace {

int fail(const std::string& message) {
  std::cerr << pdfDiagnosticPrefix + catlabel::escapedForMessage(message) + '\n';
  return 1;
}

bool isStandard(const std::string& name) { return name.empty() || name == "-"; }

// Standard output, or a file that is replaced only by a complete PDF.
class PdfDestination {
 public:
  explicit PdfDestination(const std::string& name) {
    if (!isStandard(name)) file_ = std::make_unique<ReplacingFile>(name);
  }
  std::string openError() const {
    if (file_) return file_->opened() ? std::string() : file_->openError();
    return isatty(STDOUT_FILENO) ? "a PDF is not written to a terminal; give -o FILE or a pipe" : "";
  }
  bool write(std::string_view bytes) {
    if (file_) return file_->write(bytes);
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  }
  std::string commit() {
    if (file_) return file_->commit();
    return std::fflush(stdout) == 0 ? std::string() : std::strerror(errno);
  }

 private:
  std::unique_ptr<ReplacingFile> file_;
};

int render(const PdfCommandLine& commandLine) {
  const std::string inputName = isStandard(commandLine.input) ? "standard input" : commandLine.input;
  std::FILE* input = isStandard(commandLine.input) ? stdin : std::fopen(commandLine.input.c_str(), "rb");
  if (!input) return fail("cannot read " + inputName + ": " + std::strerror(errno));
  const std::string outputName = isStandard(commandLine.output) ? "standard output" : commandLine.output;
  PdfDestination destination(commandLine.output);
  if (const std::string error = destination.openError(); !error.empty())
    return fail("cannot write " + outputName + ": " + error);

  PdfRenderer renderer(
      commandLine.options, [&](std::string_view bytes) { return destination.write(bytes); },
      [](const std::string& notice) { std::cerr << pdfDiagnosticPrefix + notice + '\n'; });
  std::vector<char> buffer(1 << 16);
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), input)) > 0) renderer.feed({buffer.data(), got});
  const bool readFailed = std::ferror(input) != 0;
  const int readError = errno;
  if (input != stdin) std::fclose(input);
  if (readFailed) return fail("cannot read " + inputName + ": " + std::strerror(readError));

  const RenderResult result = renderer.finish();
  if (result.stop == RenderStop::pageLimit)
    return fail(result.error + "; --max-pages N sets another (" + outputName + ")");
  if (result.stop == RenderStop::notPrinterText) return fail(result.error + "; --force renders it all the same");
  if (!result.ok()) return fail(result.error + " (" + outputName + ")");
  if (const std::string error = destination.commit(); !error.empty())
    return fail("cannot write " + outputName + ": " + error);
  return 0;
}

}  // namespace
}  // namespace catlabel::pdf

int main(int argc, char** argv) {
  using namespace catlabel::pdf;
  catlabel::writeStandardErrorByLines();
  const ParsedPdfCommandLine parsed = parsePdfCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.commandLine) {
    std::cerr << catlabel::escapedForMessage(parsed.error) << '\n' << pdfShortUsageText();
    return 2;
  }
  switch (parsed.commandLine->action) {
    case PdfAction::showUsage: std::cout << pdfUsageText(); return 0;
    case PdfAction::showVersion: std::cout << "catlabel-pdf " << catlabel::catlabelVersionText << '\n'; return 0;
    case PdfAction::render: {
      const int status = render(*parsed.commandLine);
      releaseFontCaches();
      return status;
    }
  }
  return 0;
}
