#pragma once
// The default name of the report file: the start drive and directory and
// "CATLABEL.TXT".
#include <string>
#include <string_view>

#include "core/program_state.h"

namespace catlabel {

inline constexpr std::string_view reportFileDefaultName = "CATLABEL.TXT";

std::string defaultReportFileName(const ProgramState& state);

}  // namespace catlabel
