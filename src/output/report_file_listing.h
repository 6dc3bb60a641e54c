#pragma once
// The listing of the Disk device: each directory as plain lines in the
// report file; any key stops the run. Under long names the entries show
// their own names, whole, and the listing is UTF-8.
#include <string>
#include <vector>

#include "catalog/listing_output.h"
#include "core/text_columns.h"
#include "output/listing_texts.h"

namespace catlabel {

struct Program;
class RunQuestions;

class ReportFileListing : public ListingOutput {
 public:
  ReportFileListing(Program& program, TextColumns& out, RunQuestions& questions);

  void directoryHead(const DirectoryListing& listing) override;
  void directoryEntries(const DirectoryListing& listing) override;
  void directoryEnd(const DirectoryListing&) override {}
  void directoryUnreadable(const DirectoryListing& listing) override;

 private:
  void printHeader(const DirectoryListing& listing);
  void printEntry(const FileInfo& info, const FileEntry& entry, const DirectoryListing& listing,
                  const std::string& name);
  bool stoppedByKey();
  // The path of the header: as the drive lists it, or under the folders'
  // own long names.
  std::string headerPath(const DirectoryListing& listing, std::size_t& length);
  // The entries under their own long names, padded to the longest; none
  // when the listing shows the 8.3 names.
  std::vector<std::string> longEntryNames(const DirectoryListing& listing);

  Program& program_;
  TextColumns& out_;
  RunQuestions& questions_;
  bool longNames_;
  SizeDateTimeTexts sizeDateTimes_;
  std::string line_;  // an entry's name, size, date and time, kept for the next
};

}  // namespace catlabel
