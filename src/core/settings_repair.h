#pragma once
// The repairs applied after CATLABEL.PRM has been read (also when it was
// missing): out-of-range values fall back, without a message.
namespace catlabel {

struct Program;

// Options, page-format lines per list, derived code strings and date format,
// then the parameters.
void repairSettings(Program& program);

}  // namespace catlabel
