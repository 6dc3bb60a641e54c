#include "output/report_target.h"

#include <string>

#include "output/created_file_guard.h"
#include "platform/drives/disk_services.h"
#include "platform/io/host_output_file.h"
#include "platform/io/io_error.h"

namespace catlabel {

namespace {

// The last byte of the file that the listing is appended to, -1 for none.
// Quiet: a file that cannot be read this way is taken as ending a line.
int lastByteOf(DiskServices& disk, const std::string& name) {
  try {
    std::unique_ptr<FileReader> file = disk.openRead(name);
    if (file->length() == 0) return -1;
    file->seek(file->length() - 1);
    return file->readByte();
  } catch (const IoError&) {
    return -1;
  }
}

class DriveReport : public ReportTarget {
 public:
  DriveReport(DiskServices& disk, std::string name)
      : disk_(disk), name_(std::move(name)), created_(disk, name_),
        lastByte_(created_.existedBefore() ? lastByteOf(disk, name_) : -1) {}
  int lastByteBefore() const override { return lastByte_; }
  std::unique_ptr<FileWriter> openForAppending() override { return disk_.openAppend(name_); }
  void keep() override { created_.keep(); }

 private:
  DiskServices& disk_;
  std::string name_;
  CreatedFileGuard created_;
  int lastByte_;
};

class HostFileReport : public ReportTarget {
 public:
  explicit HostFileReport(std::string path) : path_(std::move(path)), existedBefore_(hostFileExists(path_)) {}
  ~HostFileReport() override {
    if (!existedBefore_ && !kept_) removeHostFileIfEmpty(path_);
  }
  int lastByteBefore() const override { return lastByte_; }
  // The file is locked once open: only then is its end this listing's start.
  std::unique_ptr<FileWriter> openForAppending() override {
    std::unique_ptr<FileWriter> file = openHostAppend(path_);
    lastByte_ = lastByteOfHostFile(path_);
    return file;
  }
  void keep() override { kept_ = true; }

 private:
  std::string path_;
  bool existedBefore_;
  int lastByte_ = -1;
  bool kept_ = false;
};

// What came before on standard output is not known: the listing starts
// where it is.
class StandardOutputReport : public ReportTarget {
 public:
  int lastByteBefore() const override { return -1; }
  std::unique_ptr<FileWriter> openForAppending() override { return openStandardOutput(); }
  void keep() override {}
};

}  // namespace

std::unique_ptr<ReportTarget> driveReportTarget(DiskServices& disk, std::string name) {
  return std::make_unique<DriveReport>(disk, std::move(name));
}

std::unique_ptr<ReportTarget> hostFileReportTarget(std::string path) {
  return std::make_unique<HostFileReport>(std::move(path));
}

std::unique_ptr<ReportTarget> standardOutputReportTarget() { return std::make_unique<StandardOutputReport>(); }

}  // namespace catlabel
