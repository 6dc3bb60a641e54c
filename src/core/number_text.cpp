#include "core/number_text.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/text_blanks.h"

namespace catlabel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

}  // namespace

LeadingNumber leadingNumber(std::string_view text, Exponent exponent) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && isSign(text[i])) number += text[i++];
  bool digits = false;
  auto takeDigits = [&] {
    while (i < text.size() && isDigit(text[i])) {
      number += text[i++];
      digits = true;
    }
  };
  takeDigits();
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    takeDigits();
  }
  if (!digits) return {};
  // An exponent counts only when digits follow its mark (and sign).
  if (exponent == Exponent::read && i < text.size() && isExponentMark(text[i])) {
    std::size_t j = i + 1;
    if (j < text.size() && isSign(text[j])) ++j;
    if (j < text.size() && isDigit(text[j])) {
      number += 'e';
      number.append(text.substr(i + 1, j - i - 1));
      i = j;
      while (i < text.size() && isDigit(text[i])) number += text[i++];
    }
  }
  return {true, std::strtod(number.c_str(), nullptr), i};
}

double roundHalfEven(double value) {
  std::fesetround(FE_TONEAREST);
  return std::nearbyint(value);
}

std::optional<int> typedInteger(std::string_view text) {
  const std::string_view answer = withoutBlanksAround(text);
  if (answer.empty()) return 0;
  const LeadingNumber number = leadingNumber(answer);
  if (!number.found || number.end != answer.size()) return std::nullopt;
  const double rounded = roundHalfEven(number.value);
  if (!(rounded >= std::numeric_limits<short>::min() && rounded <= std::numeric_limits<short>::max()))
    return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace catlabel
