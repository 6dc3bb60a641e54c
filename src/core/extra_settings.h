#pragma once
// The settings beyond the original program's, kept in catlabel.conf rather
// than in its four files, whose bytes stay as they were. A new setting is a
// member here and one row of the key table (extra_settings_keys.cpp).
#include <string>

namespace catlabel {

struct ExtraSettings {
  // Listings show the files' own long names in place of their 8.3 names.
  bool longNames = false;
  // Print runs keep the disks they walk in the catalogue.
  bool record = true;
  // The catalogue database file; empty for the default place.
  std::string catalogue;

  bool operator==(const ExtraSettings&) const = default;
};

}  // namespace catlabel
