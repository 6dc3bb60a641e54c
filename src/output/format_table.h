#pragma once
// The 39 built-in output formats and the label position table.
#include <array>
#include <string>

#include "core/catalog_settings.h"

namespace catlabel {

struct FormatSpec {
  std::string name;
  int defaultLines = 0;
  int leftMargin = 0;
  int listWidth = 0;
  int sizeCode = 0;
  int totalTab = 0;
  int filesTab = 0;
  int infoKind = 0;
  int boxed = 0;
  int wide = 0;
  int compressed = 0;
  int kind = 0;
  int createdTab = 0;
  int bytesFreeTab = 0;
  int dirTotalTab = 0;
  std::array<int, 7> columnTabs{};  // index 1..6
  int reserved = 0;
  std::string code;
};

struct LabelPlacement {
  // Filled with the label position table.
};

struct FormatTable {
  std::array<FormatSpec, maxFormatRows + 1> rows;  // index 1..formatCount
  int formatCount = 0;
  std::array<LabelPlacement, 34> labelPlacements;  // index 1..33
};

}  // namespace catlabel
