/*
 * Walks the arguments once, sending each to a callback as an option or an operand; the callback
 * for an option may call valueOf, which moves the shared position on so that the value is not
 * scanned again.
 */
#include "base/option_scanner.h"

namespace catlabel {

GivenOption splitOption(const std::string& argument) {
  // Only the first equals sign splits: --drive=A=/x gives --drive and A=/x.
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool OptionScanner::scan(const std::function<bool(const std::string&)>& onOption,
                         const std::function<bool(const std::string&)>& onOperand) {
  bool optionsEnded = false;
  while (next_ < arguments_.size()) {
    const std::string& argument = arguments_[next_++];
    // The first -- is dropped; a later one is an operand.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (!onOption(argument)) return false;
    } else if (!onOperand(argument)) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> OptionScanner::valueOf(const std::optional<std::string>& inlineValue) {
  // An inline value leaves the next argument to the scan.
  if (inlineValue) return inlineValue;
  if (next_ >= arguments_.size()) return std::nullopt;
  return arguments_[next_++];
}

std::string needsValueText(std::string_view name) { return "option '" + std::string(name) + "' needs a value"; }

std::string takesNoValueText(std::string_view name) { return "option '" + std::string(name) + "' takes no value"; }

std::string unknownOptionText(std::string_view option) { return "unknown option '" + std::string(option) + "'"; }

}  // namespace catlabel
