#pragma once
// Checks of listings in a PDF, for streams written by hand and streams of
// real print runs alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_capture.h"

namespace catlabel::pdf::testing {

inline bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return text.starts_with(p); });
}
inline bool endsWithAny(std::string_view text, std::initializer_list<std::string_view> suffixes) {
  return std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view s) { return text.ends_with(s); });
}

// A bordered list of `lines` lines, `cells` characters of the pitch wide:
// every left border starts where the top-left corner does and every right
// border ends where the top-right corner does.
inline void expectBordersInOneColumn(const std::vector<PdfWord>& words, int lines, int cells, double charactersPerInch) {
  const auto top = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return startsWithAny(w.text, {"┌", "╔"}); });
  ASSERT_NE(top, words.end()) << "no top border";
  const double middle = (top->xMin + top->xMax) / 2;
  // A right side printed on its own starts in the list's last cell.
  const auto side = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
    return w.page == top->page && w.xMin > middle && (w.text == "│" || w.text == "║");
  });
  ASSERT_NE(side, words.end()) << "no right side";
  EXPECT_NEAR(side->xMin - top->xMin, (cells - 1) * 72.0 / charactersPerInch, 0.05) << "the width of the list";
  int lefts = 0, rights = 0;
  for (const PdfWord& w : words) {
    if (w.page != top->page) continue;
    if (w.xMin < middle && startsWithAny(w.text, {"┌", "│", "├", "└", "╔", "║", "╟", "╠", "╚"})) {
      EXPECT_NEAR(w.xMin, top->xMin, 0.05) << w.text;
      ++lefts;
    }
    if (w.xMax > middle && endsWithAny(w.text, {"┐", "│", "┤", "┘", "╗", "║", "╢", "╣", "╝"})) {
      EXPECT_NEAR(w.xMax, top->xMax, 0.05) << w.text;
      ++rights;
    }
    for (const char* command : {"(s", "&l", "&a"}) EXPECT_EQ(w.text.find(command), std::string::npos) << "a command printed: " << w.text;
  }
  EXPECT_EQ(lefts, lines);
  EXPECT_EQ(rights, lines);
}

// Each word on its page, from 1.
inline void expectOnPages(const std::vector<PdfWord>& words, const std::vector<std::pair<std::string, int>>& placed) {
  for (const auto& [text, page] : placed) EXPECT_EQ(findWord(words, text).page, page) << text;
}

}  // namespace catlabel::pdf::testing
