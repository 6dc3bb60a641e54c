/*
 * Builds a panel value on demand from the settings, the format table and the device table,
 * changing nothing. parameterValueText picks the source by parameter and lets the device's row
 * decide whether format and border values apply; those that do not, and names looked up by an
 * invalid index, come out as empty text.
 */
#include "core/parameter_texts.h"

#include <cstddef>

#include "core/builtin_tables.h"
#include "core/program.h"

namespace catlabel {

namespace {

// The up arrow in code page 437.
constexpr char upArrow = 24;

template <typename Names>
std::string namedText(const Names& names, int index) {
  // Keeps an out-of-range setting from reading past the table.
  if (index < 0 || index >= static_cast<int>(names.size())) return "";
  return std::string(names[static_cast<std::size_t>(index)]);
}

const FormatSpec& currentFormat(const Program& program) {
  return formatRow(program.formats, program.settings.formatNumber);
}

std::string borderTypeText(const Program& program) {
  const CatalogSettings& settings = program.settings;
  const DeviceSpec& device = deviceSpec(settings.outputDevice);
  if (!device.usesBorder) return "";
  // The boxed flag counts only where the device uses a format; the Screen has a border but no
  // format, so it goes straight to the border name.
  if (device.usesFormat && !currentFormat(program).boxed) return std::string("Not with ") + upArrow + " Fmt";
  if (settings.borderStyle < 1 || settings.borderStyle > builtin::borderStyleCount) return "";
  return std::string(builtin::borderTypeNames[static_cast<std::size_t>(settings.borderStyle)]);
}

}  // namespace

std::string linesPerListText(const Program& program) {
  const int number = program.settings.formatNumber;
  // Row 0 is no format, and the upper test keeps the index inside the rows.
  if (number < 1 || number >= maxFormatRows) return "";
  return std::to_string(program.settings.linesPerList[static_cast<std::size_t>(number)]);
}

std::string parameterValueText(const Program& program, Parameter parameter) {
  const CatalogSettings& settings = program.settings;
  const bool usesFormat = deviceSpec(settings.outputDevice).usesFormat;
  switch (parameter) {
    case Parameter::diskDrive: return settings.driveSpec;
    case Parameter::fileSpec: return settings.fileSpec;
    case Parameter::sortKey: return namedText(builtin::sortKeyNames, static_cast<int>(settings.sortKey));
    case Parameter::sortDirection: return namedText(builtin::directionNames, static_cast<int>(settings.sortDirection));
    case Parameter::outputDevice: return std::string(deviceSpec(settings.outputDevice).name);
    case Parameter::format: return usesFormat ? currentFormat(program).name : std::string();
    case Parameter::borderType: return borderTypeText(program);
    case Parameter::linesPerList: return usesFormat ? linesPerListText(program) : std::string();
    case Parameter::listTitle: return program.screen.listTitle;
  }
  return "";
}

}  // namespace catlabel
