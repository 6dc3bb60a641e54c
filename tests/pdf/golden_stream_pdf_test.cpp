// The printer streams written by hand for the printer and label-placer
// tests (tests/fixtures/printer), rendered by catlabel-pdf: the borders of
// each list in one column at the pitch of its device, a page per form feed,
// and a label of an Avery sheet on its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "pdf/avery_geometry.h"
#include "pdf/listing_checks.h"
#include "pdf/pdf_capture.h"
#include "support/golden_stream.h"

namespace catlabel::pdf::testing {
namespace {

using catlabel::testing::goldenStreamFile;

ProgramRun rendered(const std::string& fixture, bool pcl) {
  return runCatlabelPdf(pcl ? std::vector<std::string>{"--pcl"} : std::vector<std::string>{}, goldenStreamFile(fixture));
}

struct BorderedFixture {
  const char* fixture;
  bool pcl;
  double charactersPerInch;
};

void PrintTo(const BorderedFixture& c, std::ostream* out) { *out << c.fixture; }

class BorderedGolden : public ::testing::TestWithParam<BorderedFixture> {};

// Every line of the stream that starts with a border is a line of the list.
TEST_P(BorderedGolden, BordersLineUpInOneColumn) {
  const BorderedFixture& c = GetParam();
  const ProgramRun run = rendered(c.fixture, c.pcl);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(pdfPageCount(run.pdf), 1);
  int lines = 0;
  for (const std::string& line : catlabel::testing::readableLines(goldenStreamFile(c.fixture)))
    lines += startsWithAny(line, {"┌", "│", "├", "└", "╔", "║", "╟", "╚"}) ? 1 : 0;
  expectBordersInOneColumn(pdfWords(run.pdf), lines, 46, c.charactersPerInch);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BorderedGolden,
                         ::testing::Values(BorderedFixture{"bordered_5_normal.txt", false, 10},
                                           BorderedFixture{"compressed_3_5.txt", false, 120.0 / 7},
                                           BorderedFixture{"laser_5_normal.txt", true, 10}),
                         [](const ::testing::TestParamInfo<BorderedFixture>& testCase) {
                           std::string name = testCase.param.fixture;
                           name.erase(name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

TEST(PageGolden, APageListingGivesOnePdfPagePerFormFeed) {
  const std::string stream = goldenStreamFile("page_8_5_x_11.txt");
  const ProgramRun run = rendered("page_8_5_x_11.txt", false);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(pdfPageCount(run.pdf), std::count(stream.begin(), stream.end(), '\f'));
  EXPECT_EQ(pdfPageCount(run.pdf), 2);
  expectOnPages(pdfWords(run.pdf), {{"NOTES", 1}, {"README", 1}, {"1", 1}, {"CHESS", 2}, {"Created", 2}, {"2", 2}});
}

// Format 13 at position 1 of a fresh 5197 sheet: every word on label 1.
TEST(LabelGolden, TheLabelLiesOnItsLabelOfThe5197Sheet) {
  const ProgramRun run = rendered("avery_5197_format_13.txt", true);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  ASSERT_FALSE(words.empty());
  expectInside(findWord(words, "#########"), avery5197(1), "the first character");
  for (const PdfWord& word : words) expectInside(word, avery5197(1), word.text);
}

}  // namespace
}  // namespace catlabel::pdf::testing
