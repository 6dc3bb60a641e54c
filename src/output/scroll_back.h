#pragma once
// The Screen device's listing kept line by line, so that the user can scroll
// back through all of it at a page prompt and at its end: Up, Down, PgUp,
// PgDn, Home, End, "/" to search for a text and "n" for the next match. Any
// other key leaves the view and answers the prompt as it would have there:
// Esc or Q ends the listing. Past a few MB the lines go to a temporary file.
#include <string>

#include "platform/io/spilling_records.h"

namespace catlabel {

class Console;

class ScrollBack {
 public:
  ScrollBack();

  void clear() { lines_.clear(); }
  // The row as it stands now, when the listing has completed it.
  void keep(const Console& console, int row);
  std::size_t size() const { return lines_.size(); }

  // A key (as waitKey gives it) that opens the view.
  static bool opensView(int key);
  // Shows the kept lines from the last screenful and acts on the key, then
  // on each key typed; returns the first key that is not one of the view's.
  // The screen is the caller's to restore.
  int view(Console& console, int firstKey);

 private:
  SpillingRecords lines_;
  std::string searched_;
};

}  // namespace catlabel
