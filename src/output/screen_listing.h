#pragma once
// The listing of the Screen device: each directory in the box from column 15
// to column 64, with the pause prompt every screenful.
#include <cstddef>
#include <string_view>

#include "catalog/listing_output.h"
#include "output/screen_box.h"
#include "platform/console/console.h"

namespace catlabel {

struct Program;
class RunQuestions;

inline constexpr std::string_view pausePromptText = "Enter Q to Quit, N for Nonstop or ANY Key to continue?";

class ScreenListing : public ListingOutput {
 public:
  ScreenListing(Program& program, RunQuestions& questions);

  void directoryHead(const DirectoryListing& listing) override;
  void directoryEntries(const DirectoryListing& listing) override;
  void directoryEnd(const DirectoryListing& listing) override;
  void directoryUnreadable(const DirectoryListing& listing) override;

 private:
  void printHeader(const DirectoryListing& listing);
  void printEntry(const FileInfo& info, const FileEntry& entry);
  // A stop asked for among the entries is kept from the walk until the
  // directory's end, and the pause check sees it again there.
  void holdStop();
  void releaseStop();
  // Under long names: the name column of a directory's entries, wider than
  // the 8.3 column (to the left) as far as its longest name needs and the
  // box has room for.
  void fitNameColumn(const DirectoryListing& listing);

  Program& program_;
  RunQuestions& questions_;
  ScreenBox box_;
  bool stopHeld_ = false;
  bool longNames_;
  int nameColumn_;
  std::size_t nameWidth_;
};

// Polls for the stop key between lines and pauses when the screen is full.
void pauseCheck(Program& program, RunQuestions& questions);

// Q (either case, as the prompt asks) and Escape stop the listing.
bool stopsScreenListing(const Key& key);

}  // namespace catlabel
