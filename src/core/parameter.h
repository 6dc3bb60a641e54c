#pragma once
// The nine parameters of the main screen, in the order of their lines. A
// parameter's number is its line in the panel and the digit that selects it.
namespace catlabel {

enum class Parameter {
  diskDrive = 1,
  fileSpec,
  sortKey,
  sortDirection,
  outputDevice,
  format,
  borderType,
  linesPerList,
  listTitle,
};

inline constexpr int parameterCount = 9;

constexpr int parameterNumber(Parameter parameter) { return static_cast<int>(parameter); }
constexpr bool isParameterNumber(int number) { return number >= 1 && number <= parameterCount; }
// Only for a number 1..9.
constexpr Parameter parameterFromNumber(int number) { return static_cast<Parameter>(number); }

}  // namespace catlabel
