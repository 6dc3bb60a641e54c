#pragma once
// The one table of the settings fields kept in CATLABEL.PRM: where each one
// stands in the file, its member, its default, the range it is repaired to
// after loading, and for a Yes/No option the number that means Yes. Loading,
// saving, repairing, the defaults and the configuration menu all read it.
// Every other part of the program sees the fields' own types.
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

using SettingsMember =
    std::variant<std::monostate,  // read and dropped, written as 0
                 int CatalogSettings::*, long CatalogSettings::*, bool CatalogSettings::*,
                 std::string CatalogSettings::*, OutputDevice CatalogSettings::*, SortKey CatalogSettings::*,
                 SortDirection CatalogSettings::*>;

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
  int yesValue = notYesNo;  // the other of 0 and 1 means No
};

// Every field, in the order of the file.
std::span<const SettingsField> settingsFields();
const SettingsField& settingsField(std::string_view name);

bool isTextField(const SettingsField& field);
// A field of 32 bits; the others hold 16.
bool isLongField(const SettingsField& field);
// A field's value as the file writes it.
long fieldNumber(const CatalogSettings& settings, const SettingsField& field);
// A number as the file holds it: any number is kept until the repair, except
// that a Yes/No option is repaired as it is set, since it holds only Yes or No.
void setFieldNumber(CatalogSettings& settings, const SettingsField& field, long value);
const std::string& fieldText(const CatalogSettings& settings, const SettingsField& field);
void setFieldText(CatalogSettings& settings, const SettingsField& field, std::string text);

// Every field of the table set to its default.
void setDefaultFields(CatalogSettings& settings);
// Every field with a repair rule brought into its range.
void repairFields(CatalogSettings& settings, int formatCount);
// A format row's hidden flag as the file writes it: 1 hidden, 0 offered;
// any number but 0 reads as hidden.
inline int formatHiddenNumber(bool hidden) { return hidden ? 1 : 0; }
inline bool formatHiddenFromNumber(long number) { return number != 0; }

// Whether a Yes/No option stands at Yes.
bool optionIsYes(const CatalogSettings& settings, std::string_view name);
// Yes becomes No and No Yes.
void flipOption(CatalogSettings& settings, std::string_view name);

}  // namespace catlabel
