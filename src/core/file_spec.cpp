#include "core/file_spec.h"

namespace catlabel {

FileSpecCheck normaliseFileSpec(std::string_view typed, std::string_view dirSpec) {
  const std::size_t first = typed.find_first_not_of(' ');
  std::string spec(first == std::string_view::npos ? std::string_view{} : typed.substr(first));
  for (char& c : spec)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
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
