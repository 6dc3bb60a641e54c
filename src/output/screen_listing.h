#pragma once
// The listing of the Screen device: each directory in the box from column 15
// to column 64, with the pause prompt every screenful.
#include <cstddef>
#include <string_view>

#include "catalog/listing_output.h"
#include "output/screen_box.h"

namespace catlabel {

struct Program;

inline constexpr std::string_view pausePromptText = "Enter Q to Quit, N for Nonstop or ANY Key to continue?";

class ScreenListing : public ListingOutput {
 public:
  explicit ScreenListing(Program& program);

  bool directoryHead(const DirectoryListing& listing) override;
  bool directoryEntries(const DirectoryListing& listing) override;
  bool directoryEnd(const DirectoryListing& listing) override;
  bool directoryUnreadable(const DirectoryListing& listing) override;

 private:
  void printHeader(const DirectoryListing& listing);
  void printEntry(const FileInfo& info, const FileEntry& entry);
  // Under long names: the name column of a directory's entries, wider than
  // the 8.3 column (to the left) as far as its longest name needs and the
  // box has room for.
  void fitNameColumn(const DirectoryListing& listing);

  Program& program_;
  ScreenBox box_;
  bool longNames_;
  int nameColumn_;
  std::size_t nameWidth_;
};

// Polls the keyboard between lines and pauses when the screen is full.
void pauseCheck(Program& program);

}  // namespace catlabel
