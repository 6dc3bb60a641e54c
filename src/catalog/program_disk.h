#pragma once
// The walk on the program's own disk services: a drive walk from the current
// directory of the current drive, its failures under the error handler at the
// step of the run.
#include <memory>
#include <string>
#include <unordered_map>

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

  // While on, each reading keeps its files' own names (read from the walk
  // whether or not the listing shows them), for ownFacts.
  void keepOwnNames();
  // What the last reading gave of a file beside its listing, by its 8.3
  // name: its own name (empty when it has none but that, on a disk image)
  // and its attributes; nothing when not kept.
  struct OwnFacts {
    std::string name;
    std::uint8_t attributes = 0;
  };
  OwnFacts ownFacts(const std::string& shortName) const;

 private:
  Program& program_;
  Step listingStep_;
  std::unique_ptr<DriveWalk> walk_;
  ArchiveReader reader_;
  bool keepOwnNames_ = false;
  std::unordered_map<std::string, OwnFacts> ownFacts_;
};

// The print run's call: the walk from the current directory of the current
// drive, printed through the output.
void scanDirectory(Program& program, ListingOutput& output, Step listingStep);

}  // namespace catlabel
