#pragma once
// The one table of the settings fields kept in CATLABEL.PRM: where each one
// stands in the file, its member, its default, the range it is repaired to
// after loading, and for a Yes/No option the value that means Yes. Loading,
// saving, repairing, the defaults and the configuration menu all read it.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/catalog_settings.h"

namespace catlabel {

// The lines of CATLABEL.PRM that hold single fields. The code lists and the
// per-format lines between them have their own shape.
enum class SettingsLine { fileSpec, parameters, options, driveSpec };

// How a field's value is repaired after loading.
enum class Repair {
  none,
  intoRange,    // a value outside low..high becomes the fallback
  notNegative,  // a negative value becomes 0
};

// A high end of the range that stands for the format table's row count.
inline constexpr int formatCountBound = -1;
// A field that is no Yes/No option.
inline constexpr int notYesNo = -1;

using SettingsMember = std::variant<std::monostate,  // read and dropped, written as 0
                                    int CatalogSettings::*, long CatalogSettings::*,
                                    std::string CatalogSettings::*, OutputDevice CatalogSettings::*>;

struct SettingsField {
  std::string_view name;
  SettingsLine line = SettingsLine::options;
  SettingsMember member;
  long defaultNumber = 0;
  std::string_view defaultText;
  Repair repair = Repair::none;
  int low = 0;
  int high = 0;
  long fallback = 0;
  int yesValue = notYesNo;
};

// Every field, in the order of the file.
std::span<const SettingsField> settingsFields();
const SettingsField& settingsField(std::string_view name);

bool isTextField(const SettingsField& field);
// A field of 32 bits; the others hold 16.
bool isLongField(const SettingsField& field);
long fieldNumber(const CatalogSettings& settings, const SettingsField& field);
void setFieldNumber(CatalogSettings& settings, const SettingsField& field, long value);
const std::string& fieldText(const CatalogSettings& settings, const SettingsField& field);
void setFieldText(CatalogSettings& settings, const SettingsField& field, std::string text);

// Every field of the table set to its default.
void setDefaultFields(CatalogSettings& settings);
// Every field with a repair rule brought into its range.
void repairFields(CatalogSettings& settings, int formatCount);
// Whether a Yes/No option stands at Yes.
bool optionIsYes(const CatalogSettings& settings, std::string_view name);

}  // namespace catlabel
