#pragma once
// The listing of a printer device: each directory as the list, label or page
// group of the format, its header and then its entries in columns filled
// newspaper fashion; any key stops the run after the row it came during.
#include "catalog/listing_output.h"
#include "output/printer_lines.h"

namespace catlabel {

class RunQuestions;

class PrinterListing : public ListingOutput {
 public:
  PrinterListing(PrinterLines& lines, RunQuestions& questions) : lines_(lines), questions_(questions) {}

  void directoryHead(const DirectoryListing& listing) override;
  void directoryEntries(const DirectoryListing& listing) override;
  void directoryEnd(const DirectoryListing&) override {}
  void directoryUnreadable(const DirectoryListing& listing) override;

 private:
  void listHeader(const DirectoryListing& listing);
  void labelHeader(const DirectoryListing& listing);
  void pageHeader(const DirectoryListing& listing);
  std::string pathText(const DirectoryListing& listing) const;
  std::string shownPath(const DirectoryListing& listing) const;
  bool spacedFromTheLast(const DirectoryListing& listing) const;

  void beginRow();
  void printCell(int column, const FileEntry& entry, const FileInfo& info, const DirectoryListing& listing);
  void endRow();
  bool stoppedByKey();

  PrinterLines& lines_;
  RunQuestions& questions_;
};

}  // namespace catlabel
