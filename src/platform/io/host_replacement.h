#pragma once
// The new copy of a host file: written beside it under a replacement name
// (replacement_names.h) and renamed over it once whole, so that a failure
// at any point leaves the old file as it was. The replacing writers of the
// drives and the PDF files are made this way.
#include <string>

namespace catlabel {

// The mode that a new file gets: 0666 less the umask.
unsigned newHostFileMode();

// Creates the replacement of finalPath in the same directory, with the mode:
// its descriptor, with its path in tempPath; -1 with errno set when it
// cannot be made.
int createReplacement(const std::string& finalPath, unsigned mode, std::string& tempPath);

// Renames a whole replacement over finalPath and syncs the directory, so
// that the rename outlasts a crash. False with errno set when the rename
// failed; the replacement is then still there.
bool putReplacementInPlace(const std::string& tempPath, const std::string& finalPath);

}  // namespace catlabel
