#pragma once
// The value texts of the main-screen parameters, made from the settings each
// time one is drawn, so that no copy of them can fall out of step.
#include <string>

#include "core/parameter.h"

namespace catlabel {

struct Program;

// What the panel shows for the parameter; empty for a parameter the output
// device does not use.
std::string parameterValueText(const Program& program, Parameter parameter);

// The Lines Per List value of the current format, without blanks.
std::string linesPerListText(const Program& program);

}  // namespace catlabel
