#pragma once
// The screen group: the directory in the box from column 15 to column 64,
// with the pause prompt every screenful.
#include "catalog/directory_listing.h"

namespace catlabel {

inline constexpr std::string_view pausePromptText = "Enter Q to Quit, N for Nonstop or ANY Key to continue?";

bool printScreenDirectory(Program& program, CatalogDisk& disk, const DirectoryListing& listing);

// Polls the keyboard between lines and pauses when the screen is full.
void pauseCheck(Program& program);

}  // namespace catlabel
