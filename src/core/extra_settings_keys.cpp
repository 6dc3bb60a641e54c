/*
 * Turns the lines of a ConfFile into ExtraSettings and back through one table that pairs key text
 * with a member pointer. Reading starts from default settings and visits each member with
 * ValueReader; writing visits with ValueWriter and compares texts before it touches the file. The
 * member's type picks the overload, so a new key of a kind already in the variant needs only a
 * table row.
 */
#include "core/extra_settings_keys.h"

#include <array>
#include <charconv>

#include "platform/io/ascii_case.h"

namespace catlabel {

namespace {

constexpr std::array keys{
    ExtraSettingKey{"long-names", &ExtraSettings::longNames},
    ExtraSettingKey{"record", &ExtraSettings::record},
    ExtraSettingKey{"catalogue", &ExtraSettings::catalogue},
    ExtraSettingKey{"sheet", &ExtraSettings::sheet},
    ExtraSettingKey{"sheet-templates", &ExtraSettings::sheetTemplates},
    ExtraSettingKey{"lpt1-calibration", &ExtraSettings::lpt1Calibration},
    ExtraSettingKey{"lpt2-calibration", &ExtraSettings::lpt2Calibration},
    ExtraSettingKey{"lpt3-calibration", &ExtraSettings::lpt3Calibration},
    ExtraSettingKey{"label-code", &ExtraSettings::labelCode},
};

std::optional<int> parseWhole(std::string_view value) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole text must be used up: "12" gives 12, while "12x", " 12", an empty text or a number
  // too large for int gives nullopt.
  if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
  return number;
}

// Reads the text into the member it names; false when it does not fit.
struct ValueReader {
  ExtraSettings& settings;
  std::string_view text;
  bool operator()(bool ExtraSettings::*member) const { return assign(member, parseFlag(text)); }
  bool operator()(int ExtraSettings::*member) const { return assign(member, parseWhole(text)); }
  bool operator()(std::string ExtraSettings::*member) const {
    // Makes an owned copy, because the view points into a string that ends with the caller's loop
    // step.
    settings.*member = std::string(text);
    return true;
  }
  template <typename T>
  bool assign(T ExtraSettings::*member, std::optional<T> value) const {
    // Without a value the member is left alone, which is how a default survives an unreadable
    // line.
    if (value) settings.*member = *value;
    return value.has_value();
  }
};

struct ValueWriter {
  const ExtraSettings& settings;
  std::string operator()(bool ExtraSettings::*member) const { return formatFlag(settings.*member); }
  std::string operator()(int ExtraSettings::*member) const { return std::to_string(settings.*member); }
  std::string operator()(std::string ExtraSettings::*member) const { return settings.*member; }
};

}  // namespace

std::span<const ExtraSettingKey> extraSettingKeys() { return keys; }

std::optional<bool> parseFlag(std::string_view value) {
  const std::string lower = lowerAscii(value);
  for (std::string_view yes : {"yes", "on", "true", "1"})
    if (lower == yes) return true;
  for (std::string_view no : {"no", "off", "false", "0"})
    if (lower == no) return false;
  return std::nullopt;
}

std::string formatFlag(bool value) { return value ? "yes" : "no"; }

ExtraSettings extraSettingsFrom(const ConfFile& file) {
  ExtraSettings settings;
  for (const ExtraSettingKey& key : keys)
    if (const std::optional<std::string> text = file.value(key.key))
      std::visit(ValueReader{settings, *text}, key.member);
  return settings;
}

void putExtraSettings(const ExtraSettings& settings, ConfFile& file) {
  // Compares with what the file now means, not how it is spelled: a line saying "on" and a true
  // setting both format as "yes", so that line is not rewritten.
  const ExtraSettings kept = extraSettingsFrom(file);
  for (const ExtraSettingKey& key : keys) {
    const std::string value = std::visit(ValueWriter{settings}, key.member);
    if (value != std::visit(ValueWriter{kept}, key.member)) file.set(key.key, value);
  }
}

}  // namespace catlabel
