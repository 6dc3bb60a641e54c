#pragma once
// Loading the settings files CATLABEL.PRM, .LSR, .TAB and .C1 from homeDir
// at start-up. A missing or short file is silent: its values keep their
// defaults. Needs the format table loaded and the default code lists set.
namespace catlabel {

struct Program;

void loadSettings(Program& program);

}  // namespace catlabel
