#include "core/number_format.h"

namespace catlabel {

namespace {

unsigned long long magnitudeOf(long long number) {
  return number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
}

std::string groupedDigits(unsigned long long magnitude, bool commas) {
  std::string digits = std::to_string(magnitude);
  if (!commas) return digits;
  std::string grouped;
  const std::size_t length = digits.size();
  for (std::size_t index = 0; index < length; ++index) {
    if (index > 0 && (length - index) % 3 == 0) grouped += ',';
    grouped += digits[index];
  }
  return grouped;
}

}  // namespace

std::string numberStyle(long long number) {
  return (number < 0 ? "-" : " ") + std::to_string(magnitudeOf(number)) + " ";
}

std::string twoDigits(long long number) {
  const std::string digits = std::to_string(magnitudeOf(number));
  return digits.size() < 2 ? "0" + digits : digits.substr(digits.size() - 2);
}

std::string formatUsing(long long number, std::string_view picture) {
  const std::size_t fieldWidth = picture.find_first_not_of("#,");
  const std::string_view field = picture.substr(0, fieldWidth);
  const std::string_view literal = fieldWidth == std::string_view::npos ? "" : picture.substr(fieldWidth);
  std::string figure = groupedDigits(magnitudeOf(number), field.find(',') != std::string_view::npos);
  if (number < 0) figure = "-" + figure;
  if (figure.size() > field.size()) return "%" + figure + std::string(literal);
  return std::string(field.size() - figure.size(), ' ') + figure + std::string(literal);
}

}  // namespace catlabel
