#pragma once
// The run values of one print run, shared by the listing, the label placer
// and the printer frames.
#include <cstdint>
#include <string>

#include "core/run_stop.h"

namespace catlabel {

// How the next pageLine of a page listing counts.
enum class PageFlag {
  normal,
  lookAhead,  // whether four more lines fit; the count stays as it was
  finalFill,  // the page is filled to its end, and no head follows the break
};

struct RunValues {
  std::string modeText;  // "SCREEN", "FILE" or the format's code
  int totalFiles = 0;    // disk files catalogued in the run
  RunStop stop = RunStop::running;

  std::string driveText;  // the Disk Drive parameter, e.g. "A:"
  int driveLetter = 0;    // letter code of the catalogued drive
  int leftMargin = 0;
  int listWidth = 0;
  bool boxed = false;
  bool compressed = false;
  int pageLines = 0;
  int lineCount = 0;         // lines printed in the current list, label or page
  int screenLines = 0;       // lines of the screen box since the last pause
  int screenLinesTotal = 0;  // reset by the command loop at every turn
  PageFlag pageFlag = PageFlag::normal;
  int pageNumber = 0;        // the page being filled by a page listing
  bool reserveLine = false;  // a line of the list is kept for the non-laser after-codes

  // The head of the listing.
  std::string titleText;  // the list title cut to listWidth - 2 characters
  int titleTab = 0;       // the column at which the title is centred
  int titlePresent = 0;   // titleTab when there is a title, else 0
  std::string volumeText; // "Volume ID is " and the label, or empty
  // 64 bits: today's disks hold far more than a signed 32-bit count.
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;

  // The progress box: where the entry name starts on row 20 and where the
  // previous name ended (0 when none is shown).
  int progressNameColumn = 0;
  int progressNameEnd = 0;
  // What the progress shows of the walk so far: the folders and entries
  // listed, the time of day the run started, and the clock tick its counts
  // were last written at.
  int progressFolders = 0;
  int progressEntries = 0;
  double progressStart = 0;
  double progressShownAt = -1;
};

}  // namespace catlabel
