#pragma once
// The published geometry of the Avery sheets, written out apart from the
// sheet guide's, and the check that printed words lie on a label.
#include <gtest/gtest.h>

#include <string>

#include "pdf/pdf_capture.h"

namespace catlabel::pdf::testing {

inline constexpr double inch = 72.0;
inline constexpr double millimetre = 72.0 / 25.4;

struct Rect {
  double x, y, width, height;  // inches from the sheet's top left
};

// Avery 5196: 3 x 3 labels of 2¾ x 2¾ inches, the first at (0.125, 0.5),
// 2.75 across and 3.0 down. Avery 5197: 2 x 6 labels of 4 x 1½ inches, the
// first at (0.1875, 1.0), 4.125 across and 1.5 down.
inline Rect avery5196(int position) {
  const int column = (position - 1) % 3, row = (position - 1) / 3;
  return {0.125 + 2.75 * column, 0.5 + 3.0 * row, 2.75, 2.75};
}
inline Rect avery5197(int position) {
  const int column = (position - 1) % 2, row = (position - 1) / 2;
  return {0.1875 + 4.125 * column, 1.0 + 1.5 * row, 4.0, 1.5};
}

// The word's box inside the label, within a millimetre.
inline bool liesInside(const PdfWord& word, const Rect& label) {
  return word.xMin >= label.x * inch - millimetre && word.yMin >= label.y * inch - millimetre &&
         word.xMax <= (label.x + label.width) * inch + millimetre &&
         word.yMax <= (label.y + label.height) * inch + millimetre;
}
inline void expectInside(const PdfWord& word, const Rect& label, const std::string& what) {
  EXPECT_GE(word.xMin, label.x * inch - millimetre) << what;
  EXPECT_GE(word.yMin, label.y * inch - millimetre) << what;
  EXPECT_LE(word.xMax, (label.x + label.width) * inch + millimetre) << what;
  EXPECT_LE(word.yMax, (label.y + label.height) * inch + millimetre) << what;
}

}  // namespace catlabel::pdf::testing
