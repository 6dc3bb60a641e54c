#pragma once
// The one table of catlabel.conf's keys: each names a member of
// ExtraSettings and says how its value is read and written.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/conf_file.h"
#include "core/extra_settings.h"

namespace catlabel {

// The kinds of member a key may name. Whole numbers and texts are read and
// written already (extra_settings_keys.cpp); the first such member adds its
// kind here.
using ExtraSettingMember = std::variant<bool ExtraSettings::*, std::string ExtraSettings::*>;

struct ExtraSettingKey {
  std::string_view key;
  ExtraSettingMember member;
};

std::span<const ExtraSettingKey> extraSettingKeys();

// The values of a key's member: "yes" or "no" for a flag, a whole number, or
// the text itself. nullopt for a value that does not fit the member.
std::optional<bool> parseFlag(std::string_view value);
std::string formatFlag(bool value);

// The settings that the file's lines give; a key that is missing or whose
// value cannot be read keeps its default.
ExtraSettings extraSettingsFrom(const ConfFile& file);
// Writes into the file each setting that differs from what the file gives
// (a missing key or an unreadable value gives the default), so a program at
// its defaults writes no line, and a line a person wrote stays as written
// until its setting changes.
void putExtraSettings(const ExtraSettings& settings, ConfFile& file);

}  // namespace catlabel
