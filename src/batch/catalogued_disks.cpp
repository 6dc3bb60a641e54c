#include "batch/catalogued_disks.h"

#include <sys/stat.h>

#include <ctime>

#include "core/catalogue_choice.h"
#include "core/program.h"
#include "output/listing_head.h"
#include "store/disk_identity.h"
#include "store/catalogue_opening.h"
#include "store/store_error.h"

namespace catlabel {

namespace {

// The source's last change as the catalogue writes its times, in local time.
std::string changedText(const std::string& hostPath) {
  struct stat status {};
  if (stat(hostPath.c_str(), &status) != 0) return "9999";  // unknown: never older than a record
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

void CataloguedDisks::load(Program& program) {
  byIdentity_.emplace();
  try {
    for (StoredDisk& disk : openCatalogue(catalogueDatabasePath(program))->disks())
      (*byIdentity_)[disk.identity] = std::move(disk);
  } catch (const StoreError&) {
    // Nothing is passed over: each run says what is wrong with the catalogue.
  }
}

bool CataloguedDisks::holds(Program& program) {
  if (!byIdentity_) load(program);
  const std::string& drive = program.settings.driveSpec;
  const VolumeIdentity identity = program.disk.volumeIdentity(drive);
  if (identity.kind == VolumeKind::unknown) return false;
  const auto found = byIdentity_->find(diskIdentityKey(identity));
  if (found == byIdentity_->end()) return false;
  const StoredDisk& stored = found->second;
  const DiskTotals totals = diskTotals(program.disk.freeSpace(drive));
  return stored.totalBytes == totals.totalBytes && stored.freeBytes == totals.freeBytes &&
         !identity.source.empty() && changedText(identity.source) <= stored.catalogued;
}

}  // namespace catlabel
