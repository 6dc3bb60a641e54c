#pragma once
// A line of decimal printer codes as the user types it, "27, 48" or "27 48":
// its tokens, their values, and the codes kept from them.
#include <string_view>
#include <vector>

namespace catlabel {

struct Program;

// The value of one token: the number at its start rounded to a whole number
// (a half to the even one), 0 when it has none. A number beyond 32 bits
// throws IoError(overflow).
long codeValue(std::string_view token);

// The codes of a typed line. Tokens end at a comma or a blank; a comma after
// a blank is a token of its own, and a comma at the end leaves one more,
// empty token: both count as 0. A value outside 0..255 is dropped with sound
// effect 3. Each token is converted under its step, so that an overflow
// reaches the error handler, which empties the token (then 0). The work
// list's room in the program state grows by 30 as the line needs it.
std::vector<int> parseCodeLine(Program& program, std::string_view line);

}  // namespace catlabel
