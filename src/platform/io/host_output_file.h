#pragma once
// Files named by their host paths on the command line, outside every drive:
// where the listing of a run from the command line is appended, or standard
// output. Failures throw IoError with the system's error codes.
#include <memory>
#include <string>

#include "platform/io/file_access.h"

namespace catlabel {

bool hostFileExists(const std::string& hostPath);
// The file's last byte; -1 when it is empty or missing, or cannot be read.
int lastByteOfHostFile(const std::string& hostPath);
// Opened for appending, created when missing, and locked until the writer is
// closed, so that runs side by side append whole listings one after the
// other (the wait is for the run ahead to finish its listing).
std::unique_ptr<FileWriter> openHostAppend(const std::string& hostPath);
// A writer on the program's standard output; closing it leaves that open.
// Where standard output takes a lock (a file), it is locked the same way.
std::unique_ptr<FileWriter> openStandardOutput();
// Whether the reader of standard output has gone (a pipe into head -1), so
// that nothing written there can arrive any more.
bool standardOutputClosed();
// Removes the regular file while it is empty, under the same lock, so that
// no listing that another run has begun in it is lost. Quiet: false when it
// does not.
bool removeHostFileIfEmpty(const std::string& hostPath);

}  // namespace catlabel
