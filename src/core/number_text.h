#pragma once
// Numbers typed by the user, as the prompts read them: blanks in front
// skipped, an optional sign, digits with a decimal point and an exponent
// (E or D); the first other character ends the number.
#include <optional>
#include <string_view>

namespace catlabel {

struct LeadingNumber {
  bool found = false;    // false when the text does not begin with a number
  double value = 0;
  std::size_t end = 0;   // where the number ends in the text
};
// Whether an exponent may continue the number; the Lines Per List entry
// reads none.
enum class Exponent { read, notRead };
LeadingNumber leadingNumber(std::string_view text, Exponent exponent = Exponent::read);

// To the nearest whole number, a half to the even one.
double roundHalfEven(double value);

// A whole answer to a number prompt: blanks around it allowed, empty is 0.
// Nothing for a text that is not one number or lies outside -32768..32767.
std::optional<int> typedInteger(std::string_view text);

}  // namespace catlabel
