#pragma once
// The walk on the program's own disk services, with the change-directory step
// under the error handler at the step of the run.
#include "catalog/archive_reader.h"
#include "catalog/catalog_disk.h"
#include "catalog/listing_output.h"
#include "core/steps.h"

namespace catlabel {

struct Program;

class ProgramDisk : public CatalogDisk {
 public:
  // The failures of entering a directory reach the handler at the step of
  // the listing that the walk prints.
  ProgramDisk(Program& program, Step listingStep);

  std::string currentDir() override;
  bool currentDirReadable() override;
  std::vector<std::string> readFileNames(std::string_view spec) override;
  std::vector<std::string> readSubdirNames(std::string_view spec) override;
  void fileInfo(std::string_view name, FileInfo& info) override;
  bool enterDirectory(std::string_view path) override;
  void readArchiveMembers(std::string_view name, const MemberSink& member) override;

 private:
  Program& program_;
  Step listingStep_;
  ArchiveReader reader_;
};

// The print run's call: the walk from the current directory of the current
// drive, printed through the output. Failures to enter a directory go to the
// error handler at the listing's step, except those of that directory alone.
void scanDirectory(Program& program, ListingOutput& output, Step listingStep);

}  // namespace catlabel
