#pragma once
// Stepping the parameter values with Left, Right and Space, and the prompt
// box in which the three text parameters are typed.
#include <optional>
#include <string>
#include <string_view>

#include "core/file_spec.h"
#include "core/parameter.h"
#include "screen/field_options.h"

namespace catlabel {

struct Program;

void previousValue(Program& program);
void nextValue(Program& program);

// The prompt and entry for the selected parameter when it is a text one:
// Filespec, Lines Per List or Title for List. The
// field's Up and Down keys may move the selection.
void enterParameterText(Program& program);

// Where the text field's Up or Down leaves the selection after the entry of
// a text parameter: the title goes up to Lines Per List and down to the
// first parameter.
Parameter selectionAfterField(Parameter parameter, FieldEnd end);

// The text read as a decimal number, without an exponent, and rounded to the
// nearest integer (a half to the even neighbour); 0 when it does not begin with a number, and
// nothing when the number is too large to be a count of lines.
std::optional<long> roundedNumber(std::string_view text);

}  // namespace catlabel
