#pragma once
// Where the listing of the Disk device is appended: the report file that the
// report file name names on its drive, or, in a run from the command line, a
// host file or standard output. The listing's bytes are the same for all.
#include <memory>
#include <string>

#include "platform/io/file_access.h"

namespace catlabel {

class DiskServices;

class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  // The byte the file ends with before the listing, -1 for none, so that the
  // listing starts on a line of its own.
  virtual int lastByteBefore() const = 0;
  // Failures throw IoError.
  virtual std::unique_ptr<FileWriter> openForAppending() = 0;
  // From now on the file stays. A file that the run created and did not keep
  // is removed when the target goes, so a failed run leaves no empty file.
  virtual void keep() = 0;
};

// Each attempt of the run opens a target of its own.
// The report file name on its drive: the file name prompt's answer.
std::unique_ptr<ReportTarget> driveReportTarget(DiskServices& disk, std::string name);
// A host file named on the command line.
std::unique_ptr<ReportTarget> hostFileReportTarget(std::string path);
// Standard output: what came before on it is not known.
std::unique_ptr<ReportTarget> standardOutputReportTarget();

}  // namespace catlabel
