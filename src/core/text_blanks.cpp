#include "core/text_blanks.h"

namespace catlabel {

std::string_view withoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view withoutBlanksAround(std::string_view text) {
  text = withoutLeadingBlanks(text);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace catlabel
