#pragma once
// The arguments of a command line in order, as options ("-o", "--name",
// "--name=VALUE") and operands: "-" alone is an operand, and so is every
// argument after "--". The programs' own parsers say what each option means;
// the texts of the mistakes that any option can make are here.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catlabel {

// An option as given: its name up to the first "=", and what follows it.
struct GivenOption {
  std::string name;
  std::optional<std::string> inlineValue;
};

GivenOption splitOption(const std::string& argument);

class OptionScanner {
 public:
  explicit OptionScanner(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // Each option to onOption and each operand to onOperand, in order, until
  // one of them returns false; false then.
  bool scan(const std::function<bool(const std::string&)>& onOption,
            const std::function<bool(const std::string&)>& onOperand);

  // The value of the option being handled: its inline value, otherwise the
  // next argument, which the scan then passes over; nothing when there is
  // none left.
  std::optional<std::string> valueOf(const std::optional<std::string>& inlineValue);

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

std::string needsValueText(std::string_view name);       // option 'NAME' needs a value
std::string takesNoValueText(std::string_view name);     // option 'NAME' takes no value
std::string unknownOptionText(std::string_view option);  // unknown option 'OPTION'

}  // namespace catlabel
