#include "pdf/pdf_capture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "pdf/notices.h"
#include "pdf/pdf_renderer.h"
#include "pdf/pdf_writer.h"
#include "pdf/printed_pages.h"
#include "support/host_files.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::pdf::testing {

namespace {

class PageList : public PageSink {
 public:
  explicit PageList(std::vector<Page>& pages) : pages_(pages) {}
  void printPage(const Page& page) override { pages_.push_back(page); }

 private:
  std::vector<Page>& pages_;
};

std::string quoted(const std::string& argument) {
  std::string out = "'";
  for (const char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string unescapeXml(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), plain);
  return text;
}

// Each test process ends with the font caches freed, for the leak checker.
class FontCacheRelease : public ::testing::Environment {
 public:
  void TearDown() override { releaseFontCaches(); }
};
[[maybe_unused]] const auto* const fontCacheRelease = ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

// The number after `name="` in a line of pdftotext's output.
double attribute(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(name + "=\"");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 2));
}

}  // namespace

std::string CapturedRender::text() const {
  std::string out;
  for (const Page& page : pages)
    for (const PrintedCell& cell : page.cells) out += static_cast<char>(cell.byte);
  return out;
}

CapturedRender capture(StreamKind kind, const std::string& stream, std::size_t chunk) {
  CapturedRender result;
  PageList sink(result.pages);
  Notices notices([&](const std::string& text) { result.notices.push_back(text); });
  PrintedPages pages(sink, notices, defaultMaxPages);
  const auto interpreter = makeInterpreter(kind, pages, notices);
  const std::size_t step = chunk == 0 ? std::max<std::size_t>(stream.size(), 1) : chunk;
  for (std::size_t at = 0; at < stream.size(); at += step) interpreter->feed(std::string_view(stream).substr(at, step));
  interpreter->finish();
  pages.finish();
  return result;
}

ProgramRun runCatlabelPdf(const std::vector<std::string>& arguments, const std::string& stream) {
  catlabel::testing::TempDir dir;
  const std::string input = dir.file("stream.prn", stream);
  std::string command = CATLABEL_PDF_BINARY;
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  command += " <" + quoted(input) + " >" + quoted(dir / "out.pdf") + " 2>" + quoted(dir / "errors.txt");
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.pdf = catlabel::testing::readHostFile(dir / "out.pdf");
  run.errors = catlabel::testing::readHostFile(dir / "errors.txt");
  return run;
}

std::vector<PdfWord> pdfWords(const std::string& pdf) {
  catlabel::testing::TempDir dir;
  const std::string file = dir.file("words.pdf", pdf);
  std::istringstream lines(catlabel::testing::outputOf(dir.path(), "pdftotext -bbox " + quoted(file) + " -"));
  std::vector<PdfWord> words;
  int page = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    const std::size_t open = line.find("<word "), textStart = line.find('>', open), close = line.rfind("</word>");
    if (open == std::string::npos || textStart == std::string::npos || close == std::string::npos) continue;
    words.push_back({page, attribute(line, "xMin"), attribute(line, "yMin"), attribute(line, "xMax"),
                     attribute(line, "yMax"), unescapeXml(line.substr(textStart + 1, close - textStart - 1))});
  }
  return words;
}

int pdfPageCount(const std::string& pdf) {
  catlabel::testing::TempDir dir;
  const std::string file = dir.file("count.pdf", pdf);
  const std::string info = catlabel::testing::outputOf(dir.path(), "pdfinfo " + quoted(file));
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

PdfWord findWord(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return w;
  ADD_FAILURE() << "no word '" << text << "' in the PDF";
  return {};
}

}  // namespace catlabel::pdf::testing
