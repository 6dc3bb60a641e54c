// A bordered list keeps its borders in one column whatever emphasis codes its
// title carries, and a page listing gives one PDF page per form feed.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "pdf/pdf_capture.h"
#include "pdf/printer_streams.h"

namespace catlabel::pdf::testing {
namespace {

struct BorderedCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string before;  // the device's before-string
  std::string titleOn, titleOff;
  int adjust;  // the emphasis characters that the channel counts as columns
  std::string after;
};

void PrintTo(const BorderedCase& c, std::ostream* out) { *out << c.name; }

// "3½ Compressed" (P3C): list width 46, the border characters at columns 1
// and 46, laid out as the printer channel does: TAB positions counted with
// the emphasis characters, corrected by the adjustment.
std::string borderedList(const BorderedCase& c) {
  constexpr int listWidth = 46;
  const auto bordered = [&](const std::string& inside) {
    return cp437("│") + inside + std::string(listWidth - 2 - inside.size(), ' ') + cp437("│") + lineEnd;
  };
  const auto rule = [&](const char* left, const char* fill, const char* right) {
    std::string line = cp437(left);
    for (int i = 0; i < listWidth - 2; ++i) line += cp437(fill);
    return line + cp437(right) + lineEnd;
  };
  const std::string title = "GAMES DISK";
  const int titleTab = (listWidth - static_cast<int>(title.size())) / 2 + 1;
  const int channelColumn = titleTab - 1 + c.adjust + static_cast<int>(title.size());
  std::string stream = c.before + lineEnd + rule("┌", "─", "┐");
  stream += cp437("│") + std::string(titleTab - 2, ' ') + c.titleOn + title + c.titleOff +
            std::string(listWidth + c.adjust - 1 - channelColumn, ' ') + cp437("│") + lineEnd;
  stream += rule("├", "─", "┤");
  for (const char* entry : {"README   TXT      1,024 01/02/92", "GAME     EXE    101,376 12/24/91"})
    stream += bordered("  " + std::string(entry));
  for (int i = 0; i < 20; ++i) stream += bordered("");
  stream += bordered(std::string(25, ' ') + "Created by CATLABEL");
  stream += rule("└", "─", "┘") + c.after;
  return stream;
}

bool startsWithAny(const std::string& text, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (text.rfind(p, 0) == 0) return true;
  return false;
}
bool endsWithAny(const std::string& text, std::initializer_list<const char*> suffixes) {
  for (const char* s : suffixes) {
    const std::string suffix = s;
    if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  }
  return false;
}

class BorderedList : public ::testing::TestWithParam<BorderedCase> {};

TEST_P(BorderedList, CornersAndSidesLineUpInOneColumn) {
  const BorderedCase& c = GetParam();
  const ProgramRun run = runCatlabelPdf(c.arguments, borderedList(c));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  const PdfWord top = findWord(words, "┌" + [] {
    std::string s;
    for (int i = 0; i < 44; ++i) s += "─";
    return s;
  }() + "┐");
  const double middle = (top.xMin + top.xMax) / 2;
  int lefts = 0, rights = 0;
  for (const PdfWord& w : words) {
    if (w.xMin < middle && startsWithAny(w.text, {"┌", "│", "├", "└"})) {
      EXPECT_NEAR(w.xMin, top.xMin, 0.05) << w.text;
      ++lefts;
    }
    if (w.xMax > middle && endsWithAny(w.text, {"┐", "│", "┤", "┘"})) {
      EXPECT_NEAR(w.xMax, top.xMax, 0.05) << w.text;
      ++rights;
    }
    EXPECT_EQ(w.text.find("s1s7B"), std::string::npos) << "a command was printed: " << w.text;
  }
  EXPECT_EQ(lefts, 27);  // every line of the list
  EXPECT_EQ(rights, 27);
  // The title's emphasis prints nothing: the title sits inside the list.
  EXPECT_GT(findWord(words, "GAMES").xMin, top.xMin);
  EXPECT_LT(findWord(words, "DISK").xMax, top.xMax);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, BorderedList,
    ::testing::Values(
        BorderedCase{"laser", {"--pcl"}, laserBeforeCompressed, laserTitleOn, laserTitleOff, 12, laserReset + lineEnd},
        // CATLABEL.C1 holding 27, 69, -1, 27, 70, -1: bold on and off, adjustment 2.
        BorderedCase{"non-laser", {}, nonLaserBefore, esc + "E", esc + "F", 2, nonLaserAfter + lineEnd}),
    [](const ::testing::TestParamInfo<BorderedCase>& testCase) { return std::string(testCase.param.name) == "laser" ? "Laser" : "NonLaser"; });

struct PageCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string before, after;
  int headLines;  // empty lines at the top of a page
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

// An "8½ x 11 Page" listing of three pages, each ending in its footer and a
// form feed; the device's after-string follows the last one.
std::string pageListing(const PageCase& c) {
  std::string stream = c.before + lineEnd;
  for (int page = 1; page <= 3; ++page) {
    for (int i = 0; i < c.headLines; ++i) stream += lineEnd;
    for (int line = 1; line <= 50; ++line)
      stream += std::string(19, ' ') + "ENTRY" + std::to_string(page) + "-" + std::to_string(line) + lineEnd;
    stream += lineEnd + lineEnd + std::string(19, ' ') + "01/02/92" + std::string(26, ' ') + "Page " +
              std::to_string(page) + " \f";
  }
  return stream + c.after;
}

class PageListing : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageListing, GivesOnePdfPagePerFormFeed) {
  const PageCase& c = GetParam();
  const ProgramRun run = runCatlabelPdf(c.arguments, pageListing(c));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(pdfPageCount(run.pdf), 3);
  const std::vector<PdfWord> words = pdfWords(run.pdf);
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(findWord(words, "ENTRY" + std::to_string(page) + "-1").page, page);
    EXPECT_EQ(findWord(words, "ENTRY" + std::to_string(page) + "-50").page, page);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, PageListing,
                         ::testing::Values(PageCase{"laser", {"--pcl"}, laserBeforePage, laserReset + lineEnd, 2},
                                           PageCase{"non-laser", {}, "", "", 4}),
                         [](const ::testing::TestParamInfo<PageCase>& testCase) {
                           return std::string(testCase.param.name) == "laser" ? "Laser" : "NonLaser";
                         });

}  // namespace
}  // namespace catlabel::pdf::testing
