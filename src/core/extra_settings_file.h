#pragma once
// catlabel.conf in the settings directory: read at start, written whole
// through a replacing write when a setting changes and at quit.
#include <optional>
#include <string>

namespace catlabel {

struct Program;

// The host path of catlabel.conf; nullopt when the settings directory is no
// host directory (a drive on a disk image).
std::optional<std::string> extraSettingsPath(Program& program);

// Reads the file into program.extra and program.extraFile. A missing or
// unreadable file gives the defaults; never fails, never shows a box.
void loadExtraSettings(Program& program);

// Writes program.extra into the file when that changes its text. True when
// the file holds the settings afterwards; false when it could not be
// written, and then the old file is as it was.
bool saveExtraSettings(Program& program);

// Whether listings show the long names: catlabel.conf's setting, or
// --long-names for this run.
bool longNamesShown(const Program& program);
// The N key: the other choice of names, kept in catlabel.conf. False when
// the file could not be written (the choice holds for this run).
bool switchLongNames(Program& program);

}  // namespace catlabel
