#pragma once
// The little state the error handler keeps between calls.
#include <string>

namespace catlabel {

struct ErrorHandlerState {
  long printerWaitStart = 0;
  int printerTimeout = 10;
  std::string reportFileName;
  // The report file name was typed as a host path: the file is that one or
  // none, never the default name, and the boxes name the path.
  bool reportFileOnHost = false;
  // The text of the non-laser code being converted (steps 12000 and 12010),
  // pointed at by the code editor while it converts; an overflow empties it.
  std::string* codeTextBeingConverted = nullptr;
  // CATLABEL.PRM held a value that is no number of its field: its reading
  // ended there, and the file is kept aside before a save replaces it.
  bool settingsFileDamaged = false;
  // CATLABEL.PRM could not be read, for this reason (empty when it could):
  // the run goes on with the defaults, and a save never replaces the file.
  std::string settingsFileUnreadable;
  bool settingsFileUnreadableShown = false;
  // What the failing operation said of itself, for a line in place of a box.
  std::string failureDetail;
  // Its cause in plain words (IoError::cause), shown under the printer box.
  std::string failureCause;
};

}  // namespace catlabel
