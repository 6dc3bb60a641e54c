// The command line of catlabel-pdf, and the program as a filter.
#include "pdf/pdf_command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::pdf {
namespace {

struct GoodLine {
  std::vector<std::string> arguments;
  PdfAction action;
  StreamKind kind;
  SheetGuide guide;
  std::string input, output;
};

void PrintTo(const GoodLine& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << argument << ' ';
}

class PdfCommandLineParse : public ::testing::TestWithParam<GoodLine> {};

TEST_P(PdfCommandLineParse, ReadsTheOptions) {
  const GoodLine& c = GetParam();
  const ParsedPdfCommandLine parsed = parsePdfCommandLine(c.arguments);
  ASSERT_TRUE(parsed.commandLine) << parsed.error;
  EXPECT_EQ(parsed.commandLine->action, c.action);
  EXPECT_EQ(parsed.commandLine->options.kind, c.kind);
  EXPECT_EQ(parsed.commandLine->options.guide, c.guide);
  EXPECT_EQ(parsed.commandLine->input, c.input);
  EXPECT_EQ(parsed.commandLine->output, c.output);
}

using enum PdfAction;
INSTANTIATE_TEST_SUITE_P(
    Lines, PdfCommandLineParse,
    ::testing::Values(GoodLine{{}, render, StreamKind::dotMatrix, SheetGuide::none, "", ""},
                      GoodLine{{"--pcl", "-o", "out.pdf", "list.prn"}, render, StreamKind::pcl, SheetGuide::none,
                               "list.prn", "out.pdf"},
                      GoodLine{{"--sheet", "5196", "--pcl"}, render, StreamKind::pcl, SheetGuide::avery5196, "", ""},
                      GoodLine{{"--sheet=5197", "--output=x.pdf", "-"}, render, StreamKind::dotMatrix,
                               SheetGuide::avery5197, "-", "x.pdf"},
                      GoodLine{{"--sheet", "sleeve", "--", "-o"}, render, StreamKind::dotMatrix, SheetGuide::sleeve,
                               "-o", ""},
                      GoodLine{{"--version", "--help"}, showUsage, StreamKind::dotMatrix, SheetGuide::none, "", ""},
                      GoodLine{{"--version", "--pcl"}, showVersion, StreamKind::pcl, SheetGuide::none, "", ""}));

TEST(PdfCommandLine, WrongLinesSayWhy) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--sheet", "5160"}, "catlabel-pdf: --sheet takes 5196, 5197 or sleeve, not '5160'"},
      {{"--sheet"}, "catlabel-pdf: option '--sheet' needs a value"},
      {{"-o"}, "catlabel-pdf: option '-o' needs a value"},
      {{"--pcl=yes"}, "catlabel-pdf: option '--pcl' takes no value"},
      {{"--laser"}, "catlabel-pdf: unknown option '--laser'"},
      {{"a.prn", "b.prn"}, "catlabel-pdf: only one input file can be given, not also 'b.prn'"},
      {{"--max-pages", "0"}, "catlabel-pdf: --max-pages takes a number of pages from 1 to 1000000000, not '0'"},
      {{"--max-pages=12x"}, "catlabel-pdf: --max-pages takes a number of pages from 1 to 1000000000, not '12x'"},
      {{"--force=yes"}, "catlabel-pdf: option '--force' takes no value"},
  };
  for (const auto& c : cases) {
    const ParsedPdfCommandLine parsed = parsePdfCommandLine(c.arguments);
    EXPECT_FALSE(parsed.commandLine);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(PdfProgram, AWrongOptionPrintsTheUsageAndEndsWithStatus2) {
  const testing::ProgramRun run = testing::runCatlabelPdf({"--colour"}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.errors,
            "catlabel-pdf: unknown option '--colour'\n"
            "Usage: catlabel-pdf [--pcl] [--sheet 5196|5197|sleeve] [-o FILE] [FILE]\n"
            "Try 'catlabel-pdf --help' for more.\n");
  EXPECT_TRUE(run.pdf.empty());
}

TEST(PdfProgram, WritesTheFileNamedAndKeepsAnOldOneWhenTheRunFails) {
  catlabel::testing::TempDir dir;
  const std::string target = dir.file("labels.pdf", "old labels");
  testing::ProgramRun failed = testing::runCatlabelPdf({"-o", target, dir / "missing.prn"}, "");
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.errors.find("cannot read " + (dir / "missing.prn")), std::string::npos) << failed.errors;
  EXPECT_EQ(catlabel::testing::readHostFile(target), "old labels");

  const std::string stream = dir.file("list.prn", "HELLO\r\n\f");
  const testing::ProgramRun run = testing::runCatlabelPdf({"-o", target, stream}, "");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(testing::pdfPageCount(catlabel::testing::readHostFile(target)), 1);
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path()) == std::filesystem::directory_iterator(), false);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);  // the stream and the PDF: no temporary file is left
}

// The PDF would take the place of a pipe or a folder: they are refused, and
// stay as they are.
TEST(PdfProgram, AnOutputThatIsNoFileIsRefusedAndStaysAsItIs) {
  catlabel::testing::TempDir dir;
  const std::string pipe = dir / "pipe.pdf";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  const std::string folder = dir.dir("folder.pdf");
  for (const std::string& target : {pipe, folder}) {
    const testing::ProgramRun run = testing::runCatlabelPdf({"-o", target}, "TEXT");
    EXPECT_EQ(run.status, 1) << target;
    EXPECT_EQ(run.errors, "catlabel-pdf: cannot write " + target + ": not a file that a PDF can replace\n");
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file is left";
}

TEST(PdfProgram, AFolderThatDoesNotExistFailsWithAMessage) {
  const testing::ProgramRun run = testing::runCatlabelPdf({"-o", "/nonexistent-folder/x.pdf"}, "TEXT");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("catlabel-pdf: cannot write /nonexistent-folder/x.pdf: ", 0), 0u) << run.errors;
}

}  // namespace
}  // namespace catlabel::pdf
