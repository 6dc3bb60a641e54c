#pragma once
// The configuration menu: the listing options, the date format, the lines
// skipped at a label gap, and the way into the four configuration screens.
namespace catlabel {

struct Program;

// Returns when the menu closes; after a configuration screen it closes too.
void runConfigurationMenu(Program& program);

}  // namespace catlabel
