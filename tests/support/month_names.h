#pragma once
// The month numbers of the three-letter English month names that the
// tools' listings print (Jan ... Dec).
#include <map>
#include <string>

namespace catlabel::testing {

// 1 to 12; 0 for any other text.
inline int monthNumber(const std::string& name) {
  static const std::map<std::string, int> months{{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},
                                                 {"May", 5}, {"Jun", 6}, {"Jul", 7}, {"Aug", 8},
                                                 {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
  const auto found = months.find(name);
  return found == months.end() ? 0 : found->second;
}

}  // namespace catlabel::testing
