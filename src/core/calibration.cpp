#include "core/calibration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/program.h"

namespace catlabel {

namespace {

constexpr double decipointsPerMillimetre = 720.0 / 25.4;

std::optional<double> number(const std::string& word) {
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) found.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) found.push_back(word);
  return found;
}

std::string decipoints(double millimetres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", millimetres * decipointsPerMillimetre);
  return text;
}

}  // namespace

std::optional<Calibration> parseCalibration(std::string_view text) {
  const std::vector<std::string> given = words(text);
  if (given.size() < 2 || given.size() > 3) return std::nullopt;
  std::vector<double> values;
  for (const std::string& word : given) {
    const std::optional<double> value = number(word);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  Calibration calibration{values[0], values[1], values.size() == 3 ? values[2] : 1.0};
  if (std::fabs(calibration.offsetX) > maxCalibrationOffset || std::fabs(calibration.offsetY) > maxCalibrationOffset ||
      calibration.scale < minCalibrationScale || calibration.scale > maxCalibrationScale)
    return std::nullopt;
  return calibration;
}

Calibration portCalibration(const Program& program, int port) {
  const std::string* texts[] = {&program.extra.lpt1Calibration, &program.extra.lpt2Calibration,
                                &program.extra.lpt3Calibration};
  if (port < 0 || port > 2) return {};
  return parseCalibration(*texts[port]).value_or(Calibration{});
}

std::string registrationCommand(const Calibration& calibration) {
  if (calibration.offsetX == 0 && calibration.offsetY == 0) return {};
  return "\x1B&l" + decipoints(calibration.offsetX) + "u" + decipoints(calibration.offsetY) + "Z";
}

}  // namespace catlabel
