#pragma once
// The handler interrupts whatever was drawing: its colours are given back.
#include "platform/console/console.h"

namespace catlabel {

class ColourKeeper {
 public:
  explicit ColourKeeper(Console& console) : console_(console), attribute_(console.currentAttribute()) {}
  ~ColourKeeper() { console_.setColour((attribute_ & 15) | ((attribute_ >> 3) & 16), (attribute_ >> 4) & 7); }
  ColourKeeper(const ColourKeeper&) = delete;
  ColourKeeper& operator=(const ColourKeeper&) = delete;

 private:
  Console& console_;
  int attribute_;
};

}  // namespace catlabel
