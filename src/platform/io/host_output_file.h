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
// Opened for appending, created when missing.
std::unique_ptr<FileWriter> openHostAppend(const std::string& hostPath);
// A writer on the program's standard output; closing it leaves that open.
std::unique_ptr<FileWriter> openStandardOutput();
// Quiet: false when it cannot.
bool removeHostFile(const std::string& hostPath);

}  // namespace catlabel
