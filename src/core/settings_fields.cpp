#include "core/settings_fields.h"

#include <array>
#include <stdexcept>
#include <type_traits>

namespace catlabel {

namespace {

using S = CatalogSettings;
using L = SettingsLine;

SettingsField number(std::string_view name, L line, SettingsMember member, long defaultNumber = 0) {
  SettingsField field;
  field.name = name;
  field.line = line;
  field.member = member;
  field.defaultNumber = defaultNumber;
  return field;
}

SettingsField ranged(std::string_view name, L line, SettingsMember member, long defaultNumber, int low, int high,
                     long fallback) {
  SettingsField field = number(name, line, member, defaultNumber);
  field.repair = Repair::intoRange;
  field.low = low;
  field.high = high;
  field.fallback = fallback;
  return field;
}

// A Yes/No option: 0 and 1, repaired to 0 when asked; any number other than
// the one for Yes reads as No.
SettingsField yesNo(std::string_view name, SettingsMember member, long defaultNumber, int yesValue, bool repaired) {
  SettingsField field = repaired ? ranged(name, L::options, member, defaultNumber, 0, 1, 0)
                                 : number(name, L::options, member, defaultNumber);
  field.yesValue = yesValue;
  return field;
}

SettingsField text(std::string_view name, L line, std::string S::*member, std::string_view defaultText) {
  SettingsField field = number(name, line, member);
  field.defaultText = defaultText;
  return field;
}

const std::array fields = {
    text("fileSpec", L::fileSpec, &S::fileSpec, "*.*"),
    ranged("sortKey", L::parameters, &S::sortKey, 1, 1, 5, 1),
    ranged("sortDirection", L::parameters, &S::sortDirection, 0, 0, 1, 0),
    ranged("outputDevice", L::parameters, &S::outputDevice, 0, 0, outputDeviceCount - 1, 0),
    // An unknown format falls back to "3½ Compressed", not to the default "5¼ Normal".
    ranged("formatNumber", L::parameters, &S::formatNumber, 8, 1, formatCountBound, 2),
    ranged("borderStyle", L::parameters, &S::borderStyle, 2, 1, 5, 2),
    number("reservedLong", L::parameters, &S::reservedLong),
    yesNo("directorySpacing", &S::directorySpacing, 0, 0, false),
    yesNo("listArchives", &S::listArchives, 1, 0, false),
    ranged("dateFormat", L::options, &S::dateFormat, 0, 0, 8, 0),
    yesNo("commandBeepOff", &S::commandBeepOff, 0, 1, false),
    yesNo("hideFormatInfo", &S::hideFormatInfo, 0, 1, false),
    number("reserved6", L::options, &S::reserved6),
    number("reserved7", L::options, &S::reserved7),
    yesNo("arrowMarker", &S::arrowMarker, 0, 1, false),
    number("reserved9", L::options, &S::reserved9),
    yesNo("totalSpaceAtTop", &S::totalSpaceAtTop, 0, 0, true),
    yesNo("dateTimeAtBottom", &S::dateTimeAtBottom, 0, 0, true),
    yesNo("dateTimeAtTop", &S::dateTimeAtTop, 0, 1, true),
    [] {
      SettingsField field = number("labelGapSkipLines", L::options, &S::labelGapSkipLines);
      field.repair = Repair::notNegative;
      return field;
    }(),
    number("reserved14", L::options, &S::reserved14),
    ranged("printerPort", L::options, &S::printerPort, 0, 0, 2, 0),
    yesNo("titleUnderline", &S::titleUnderline, 0, 1, true),
    yesNo("blankLineAtTop", &S::blankLineAtTop, 0, 1, true),
    yesNo("printFileNames", &S::printFileNames, 0, 0, true),
    number("item19", L::options, std::monostate{}),
    // Empty until loading ends: then the saved drive or the current one.
    text("driveSpec", L::driveSpec, &S::driveSpec, ""),
};

}  // namespace

CatalogSettings::CatalogSettings() { setDefaultFields(*this); }

std::span<const SettingsField> settingsFields() { return fields; }

const SettingsField& settingsField(std::string_view name) {
  for (const SettingsField& field : fields)
    if (field.name == name) return field;
  throw std::logic_error("no settings field " + std::string(name));
}

bool isTextField(const SettingsField& field) {
  return std::holds_alternative<std::string S::*>(field.member);
}

bool isLongField(const SettingsField& field) { return std::holds_alternative<long S::*>(field.member); }

namespace {

long yesNoNumber(const SettingsField& field, bool yes) { return yes ? field.yesValue : field.yesValue ^ 1; }

bool outsideRange(const SettingsField& field, long value) { return value < field.low || value > field.high; }

// Every option is tested as "is it 0": a stray number of an option left
// unrepaired means what 1 means, and is saved as 1.
bool yesFromNumber(const SettingsField& field, long value) {
  if (field.repair == Repair::intoRange && outsideRange(field, value)) value = field.fallback;
  return (value == 0) == (field.yesValue == 0);
}

}  // namespace

long fieldNumber(const CatalogSettings& settings, const SettingsField& field) {
  return std::visit(
      [&](auto member) -> long {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, std::monostate> || std::is_same_v<Member, std::string S::*>)
          return 0;
        else if constexpr (std::is_same_v<Member, bool S::*>)
          return yesNoNumber(field, settings.*member);
        else
          return static_cast<long>(settings.*member);
      },
      field.member);
}

void setFieldNumber(CatalogSettings& settings, const SettingsField& field, long value) {
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, std::monostate> || std::is_same_v<Member, std::string S::*>)
          return;
        else if constexpr (std::is_same_v<Member, bool S::*>)
          settings.*member = yesFromNumber(field, value);
        else
          // An enum holds any number until the repair brings it into range.
          settings.*member = static_cast<std::remove_reference_t<decltype(settings.*member)>>(value);
      },
      field.member);
}

const std::string& fieldText(const CatalogSettings& settings, const SettingsField& field) {
  return settings.*std::get<std::string S::*>(field.member);
}

void setFieldText(CatalogSettings& settings, const SettingsField& field, std::string text) {
  settings.*std::get<std::string S::*>(field.member) = std::move(text);
}

void setDefaultFields(CatalogSettings& settings) {
  for (const SettingsField& field : fields) {
    if (isTextField(field))
      setFieldText(settings, field, std::string(field.defaultText));
    else
      setFieldNumber(settings, field, field.defaultNumber);
  }
}

void repairFields(CatalogSettings& settings, int formatCount) {
  for (const SettingsField& field : fields) {
    const long value = fieldNumber(settings, field);
    if (field.repair == Repair::notNegative && value < 0) setFieldNumber(settings, field, 0);
    if (field.repair != Repair::intoRange) continue;
    const int high = field.high == formatCountBound ? formatCount : field.high;
    if (value < field.low || value > high) setFieldNumber(settings, field, field.fallback);
  }
}

bool optionIsYes(const CatalogSettings& settings, std::string_view name) {
  const auto* member = std::get_if<bool S::*>(&settingsField(name).member);
  return member && settings.**member;
}

void flipOption(CatalogSettings& settings, std::string_view name) {
  const auto* member = std::get_if<bool S::*>(&settingsField(name).member);
  if (!member) throw std::logic_error("no Yes/No option " + std::string(name));
  settings.**member = !(settings.**member);
}

}  // namespace catlabel
