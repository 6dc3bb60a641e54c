#pragma once
// A printer port's calibration (lptN-calibration in catlabel.conf): where
// the printer puts what is meant for the sheet's top left, in mm to the
// right and down, and the stretch of the distances from there. The offset
// goes to the printer as its registration (ESC "&l" # "U" and "Z"), at the
// start of each PCL job, so that it moves everything the job prints; the
// stretch moves the labels of a template sheet.
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

struct Program;

struct Calibration {
  double offsetX = 0, offsetY = 0;  // mm
  double scale = 1;
  bool operator==(const Calibration&) const = default;
};

// A LaserJet takes a registration of up to an inch either way.
inline constexpr double maxCalibrationOffset = 25.4;  // mm
inline constexpr double minCalibrationScale = 0.9, maxCalibrationScale = 1.1;

// "X Y" or "X Y SCALE"; nothing when the text is not that, or out of range.
std::optional<Calibration> parseCalibration(std::string_view text);

// The calibration of the port (0..2); none (0 0 1) when it is not set or not valid.
Calibration portCalibration(const Program& program, int port);

// The registration commands of the offset, in decipoints; empty for no offset.
std::string registrationCommand(const Calibration& calibration);

}  // namespace catlabel
