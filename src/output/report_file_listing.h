#pragma once
// The listing of the Disk device: each directory as plain lines in the
// report file; any key stops the run.
#include "catalog/listing_output.h"
#include "core/text_columns.h"

namespace catlabel {

struct Program;

class ReportFileListing : public ListingOutput {
 public:
  ReportFileListing(Program& program, TextColumns& out) : program_(program), out_(out) {}

  bool directoryHead(const DirectoryListing& listing) override;
  bool directoryEntries(const DirectoryListing& listing) override;
  bool directoryEnd(const DirectoryListing&) override { return false; }
  bool directoryUnreadable(const DirectoryListing& listing) override;

 private:
  void printHeader(const DirectoryListing& listing);
  void printEntry(const FileInfo& info, const FileEntry& entry, const DirectoryListing& listing);
  bool stoppedByKey();

  Program& program_;
  TextColumns& out_;
};

}  // namespace catlabel
