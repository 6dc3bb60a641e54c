#include "output/number_format.h"

namespace catlabel {

std::string numberStyle(long long number) {
  const unsigned long long magnitude =
      number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
  return (number < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
}

}  // namespace catlabel
