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
  // The label sheet from the templates (its brand and product code, as
  // --list-sheets names it); empty for the Avery sheets 5196 and 5197.
  std::string sheet;
  // The template folders, separated by ':'; empty for those of the system.
  std::string sheetTemplates;
  // Per printer port, "X Y SCALE": where the printer puts what is meant for
  // the sheet's top left, in mm to the right and down, and the stretch of the
  // distances from there; empty for none (0 0 1).
  std::string lpt1Calibration, lpt2Calibration, lpt3Calibration;
  // "qr" puts a code on each label rendered to a page; empty for none.
  std::string labelCode;

  bool operator==(const ExtraSettings&) const = default;
};

}  // namespace catlabel
