#pragma once
// The attributes that terminal output selects: the parameters of its SGR
// sequences ("\x1B[...m"), an empty one counting as 0.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace catlabel::testing {

inline std::vector<int> sgrParameters(const std::string& bytes) {
  std::vector<int> parameters;
  const std::regex sgr("\x1B\\[([0-9;]*)m");
  for (auto match = std::sregex_iterator(bytes.begin(), bytes.end(), sgr); match != std::sregex_iterator(); ++match) {
    const std::string list = (*match)[1].str();
    for (std::size_t start = 0;;) {
      const std::size_t end = std::min(list.find(';', start), list.size());
      parameters.push_back(end > start ? std::stoi(list.substr(start, end - start)) : 0);
      if (end == list.size()) break;
      start = end + 1;
    }
  }
  return parameters;
}

// A foreground or background colour, in any of its forms (8, 16, 256 colours, default).
inline bool isColourParameter(int parameter) {
  return (parameter >= 30 && parameter <= 49) || (parameter >= 90 && parameter <= 107);
}

inline bool selects(const std::vector<int>& parameters, int parameter) {
  return std::find(parameters.begin(), parameters.end(), parameter) != parameters.end();
}

inline bool selectsAColour(const std::vector<int>& parameters) {
  return std::any_of(parameters.begin(), parameters.end(), isColourParameter);
}

}  // namespace catlabel::testing
