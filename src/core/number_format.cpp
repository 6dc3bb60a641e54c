#include "core/number_format.h"

namespace catlabel {

namespace {

unsigned long long magnitudeOf(long long number) {
  return number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
}

using DigitRoom = char[32];

// The digits at the end of the room; a view of them.
std::string_view groupedDigitsIn(DigitRoom& digits, unsigned long long magnitude, bool commas) {
  char* start = digits + sizeof digits;
  int inGroup = 0;
  do {
    if (commas && inGroup == 3) {
      *--start = ',';
      inGroup = 0;
    }
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++inGroup;
  } while (magnitude > 0);
  return std::string_view(start, static_cast<std::size_t>(digits + sizeof digits - start));
}

std::string groupedDigits(unsigned long long magnitude, bool commas) {
  DigitRoom digits;
  return std::string(groupedDigitsIn(digits, magnitude, commas));
}

struct Picture {
  std::string_view field;    // the "#" and "," places
  std::string_view literal;  // the text after them
};

// Every listed file's size goes through here: a plain loop, not a search
// for either of two characters at each place.
Picture splitPicture(std::string_view picture) {
  std::size_t fieldWidth = 0;
  while (fieldWidth < picture.size() && (picture[fieldWidth] == '#' || picture[fieldWidth] == ',')) ++fieldWidth;
  return {picture.substr(0, fieldWidth), picture.substr(fieldWidth)};
}

std::string figureFor(long long number, std::string_view field) {
  std::string digits = groupedDigits(magnitudeOf(number), field.find(',') != std::string_view::npos);
  return number < 0 ? "-" + digits : digits;
}

std::string rightAligned(const std::string& figure, std::size_t width, std::string_view literal) {
  std::string text(width - figure.size(), ' ');
  text.reserve(width + literal.size());
  text += figure;
  text += literal;
  return text;
}

// Tenths of the unit, rounded half up, in the smallest unit that keeps the
// figure below 1,000.0 (TB holds the rest).
std::string roundedWithUnit(long long number, bool withDecimal) {
  constexpr std::string_view units[] = {"kB", "MB", "GB", "TB"};
  const unsigned long long magnitude = magnitudeOf(number);
  unsigned long long tenthDivisor = 100;  // a tenth of a kB
  std::size_t unit = 0;
  unsigned long long tenths = 0;
  for (;; ++unit, tenthDivisor *= 1000) {
    tenths = magnitude / tenthDivisor + (magnitude % tenthDivisor >= tenthDivisor / 2 ? 1 : 0);
    if (tenths < 10000 || unit + 1 == std::size(units)) break;
  }
  const unsigned long long unitSize = tenthDivisor * 10;
  const unsigned long long whole = magnitude / unitSize + (magnitude % unitSize >= unitSize / 2 ? 1 : 0);
  std::string text = withDecimal ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) : std::to_string(whole);
  text += " " + std::string(units[unit]);
  return number < 0 ? "-" + text : text;
}

// A unit says what "Bytes" said; the word goes and the figure moves right
// into its place, so that the line ends where it did.
struct UnitLiteral {
  std::size_t width;
  std::string literal;
};
UnitLiteral withoutBytesWord(std::size_t fieldWidth, std::string_view literal) {
  constexpr std::string_view word = " Bytes", shouted = " BYTES";
  std::size_t at = literal.find(word);
  if (at == std::string_view::npos) at = literal.find(shouted);
  if (at == std::string_view::npos) return {fieldWidth, std::string(literal)};
  std::string text(literal.substr(0, at));
  text += literal.substr(at + word.size());
  return {fieldWidth + word.size(), text};
}

}  // namespace

std::string numberStyle(long long number) {
  return (number < 0 ? "-" : " ") + std::to_string(magnitudeOf(number)) + " ";
}

void appendTwoDigits(std::string& text, long long number) {
  const unsigned long long lastTwo = magnitudeOf(number) % 100;
  const char digits[2] = {static_cast<char>('0' + lastTwo / 10), static_cast<char>('0' + lastTwo % 10)};
  text.append(digits, 2);
}

std::string twoDigits(long long number) {
  std::string text;
  appendTwoDigits(text, number);
  return text;
}

bool appendInField(std::string& text, long long number, std::string_view picture) {
  const auto [field, literal] = splitPicture(picture);
  DigitRoom digits;
  const std::string_view figure = groupedDigitsIn(digits, magnitudeOf(number), field.find(',') != std::string_view::npos);
  const std::size_t width = figure.size() + (number < 0 ? 1 : 0);
  if (width > field.size()) return false;
  text.append(field.size() - width, ' ');
  if (number < 0) text += '-';
  text += figure;
  text += literal;
  return true;
}

std::string formatUsing(long long number, std::string_view picture) {
  const auto [field, literal] = splitPicture(picture);
  const std::string figure = figureFor(number, field);
  if (figure.size() > field.size()) return "%" + figure + std::string(literal);
  return rightAligned(figure, field.size(), literal);
}

std::string formatFitted(long long number, std::string_view picture) {
  const auto [field, literal] = splitPicture(picture);
  const std::string figure = figureFor(number, field);
  if (figure.size() <= field.size()) return rightAligned(figure, field.size(), literal);
  const auto [width, text] = withoutBytesWord(field.size(), literal);
  for (bool withDecimal : {true, false}) {
    const std::string rounded = roundedWithUnit(number, withDecimal);
    if (rounded.size() <= field.size()) return rightAligned(rounded, width, text);
  }
  return formatUsing(number, picture);
}

}  // namespace catlabel
