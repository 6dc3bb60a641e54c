// A pdf: target's PDF across runs of the program, through the journal of its
// jobs: a later run adds to the same PDF (and to its last sheet) until the
// user puts another file in its place; a hold makes the PDF once; a damaged
// journal is never taken up.
#include "pdf/pdf_job_journal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pdf/pdf_capture.h"
#include "pdf/pdf_printer_port.h"
#include "platform/printer/memory_printer_port.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::pdf::testing {
namespace {

using catlabel::testing::readHostFile;
using catlabel::testing::TempDir;
using catlabel::testing::writeHostFile;
using Pages = std::vector<std::vector<std::string>>;

const std::string lineEnd = "\r\n";

Pages pagesOf(const std::string& file) {
  Pages pages;
  for (const PdfWord& word : pdfWords(readHostFile(file))) {
    pages.resize(static_cast<std::size_t>(word.page));
    pages.back().push_back(word.text);
  }
  return pages;
}

// One run of the program: a port of its own, the journals in `journals`.
void runPrinting(const std::string& file, const std::string& journals, const std::vector<std::string>& jobs,
                 bool held = false) {
  const std::string before = readHostFile(file);
  MemoryPrinterPort behind;
  PdfPrinterPort port(behind, {"pdf:" + file, "", ""}, &linkedPdfModule());
  port.setJournalDirectory(journals);
  port.open(0);
  port.holdDocuments(held);
  for (const std::string& job : jobs) {
    ASSERT_EQ(port.writeSome(job), job.size());
    port.endJob();
  }
  if (held) {
    EXPECT_EQ(readHostFile(file), before) << "a held PDF is made at the end of the hold";
    port.holdDocuments(false);
  }
}

TEST(PdfJobJournal, ALaterRunAddsToThePdfUntilTheUserPutsAnotherInItsPlace) {
  TempDir dir;
  const std::string file = dir / "labels.pdf", journals = dir / "state/pdf-jobs";
  runPrinting(file, journals, {"FIRST" + lineEnd});
  runPrinting(file, journals, {"SECOND" + lineEnd, "THIRD" + lineEnd + "\f"}, true);
  // No form feed before THIRD's: the runs share the sheet, as on paper.
  EXPECT_EQ(pagesOf(file), (Pages{{"FIRST", "SECOND", "THIRD"}}));
  EXPECT_FALSE(std::filesystem::exists(file + "~"));

  writeHostFile(file, "a PDF of the user's");
  runPrinting(file, journals, {"FOURTH" + lineEnd});
  EXPECT_EQ(pagesOf(file), (Pages{{"FOURTH"}}));
  EXPECT_EQ(readHostFile(file + "~"), "a PDF of the user's");
}

TEST(PdfJobJournal, TextGivesBackItsJobsAndADamagedOneNothing) {
  const std::vector<LanguageRun> runs = {{StreamKind::pcl, "\x1b" "E\nrun pcl 3\n"}, {StreamKind::dotMatrix, ""}};
  const std::string text = journalText(runs, 0xfeedbeef);
  const std::optional<Journal> journal = parseJournal(text);
  ASSERT_TRUE(journal.has_value());
  EXPECT_EQ(journal->pdfHash, 0xfeedbeefu);
  ASSERT_EQ(journal->runs.size(), 2u);
  EXPECT_EQ(journal->runs[0].bytes, runs[0].bytes);
  EXPECT_EQ(journal->runs[0].language, StreamKind::pcl);
  EXPECT_EQ(journal->runs[1].language, StreamKind::dotMatrix);
  for (const std::string& damaged : {text.substr(0, text.size() - 3), std::string("catlabel pdf jobs 2\n"),
                                     text.substr(0, text.find("run")) + "run postscript 0\n",
                                     text.substr(0, text.find("run")) + "run pcl 99\nshort"})
    EXPECT_FALSE(parseJournal(damaged).has_value()) << damaged;
}

}  // namespace
}  // namespace catlabel::pdf::testing
