#pragma once
// The walk on the program's own disk services: a drive walk from the current
// directory of the current drive, its failures under the error handler at the
// step of the run.
#include <memory>
#include <string>

#include "catalog/archive_reader.h"
#include "catalog/catalog_disk.h"
#include "catalog/listing_output.h"
#include "core/steps.h"

namespace catlabel {

struct Program;

class ProgramDisk : public CatalogDisk {
 public:
  // The failures of starting the walk and of entering a directory reach the
  // handler at the step of the listing that the walk prints.
  ProgramDisk(Program& program, Step listingStep);

  std::string currentDir() override;
  DirectoryPass readDirectory(std::string_view spec) override;
  bool enterSubdirectory(std::string_view name) override;
  void leaveSubdirectory() override;
  bool readArchiveMembers(std::string_view name, std::string_view longName, const MemberSink& member) override;
  std::string longCurrentDir() override;

  // The readings give the files' own names whether or not the listing shows
  // them, for the catalogue: they reach its entries (FileEntry::longName).
  void readOwnNames();

 private:
  Program& program_;
  Step listingStep_;
  std::unique_ptr<DriveWalk> walk_;
  ArchiveReader reader_;
};

// The print run's call: the walk from the current directory of the current
// drive, printed through the output.
void scanDirectory(Program& program, ListingOutput& output, Step listingStep);

}  // namespace catlabel
