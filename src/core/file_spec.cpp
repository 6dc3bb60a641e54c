#include "core/file_spec.h"

#include "core/text_blanks.h"
#include "platform/volume/short_names.h"

namespace catlabel {

FileSpecCheck normaliseFileSpec(std::string_view typed, std::string_view dirSpec) {
  std::string spec = upperAscii(withoutLeadingBlanks(typed));
  if (spec.empty()) spec = dirSpec;
  if (spec.find('\\') != std::string::npos) return {spec, FileSpecCheck::Refusal::directory};
  if (spec.find(':') != std::string::npos) return {spec, FileSpecCheck::Refusal::drive};
  std::size_t dot = spec.find('.');
  if (dot != std::string::npos && dot >= 8) {
    spec = spec.substr(0, 8) + spec.substr(dot);
    dot = 8;
  }
  if (dot == std::string::npos) {
    if (spec.size() > 8) spec.resize(8);
  } else if (spec.size() - dot - 1 > 3) {
    spec.resize(dot + 4);
  }
  return {spec, FileSpecCheck::Refusal::none};
}

}  // namespace catlabel
