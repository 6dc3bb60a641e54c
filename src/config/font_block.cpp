#include "config/font_block.h"

namespace catlabel {

namespace {
const std::string escape = "\x1B";
}

std::string fontId(int fontSelection) { return "7" + std::to_string(fontSelection % 10); }

std::string fontBlock(std::string_view fontId, std::string_view fontData) {
  const std::string fontNumber = escape + "*c" + std::string(fontId) + "D";
  std::string block = fontNumber;
  block += fontData;
  block += fontNumber;
  block += escape + "*c5F";
  block += escape + "(" + std::string(fontId) + "X";
  return block;
}

}  // namespace catlabel
