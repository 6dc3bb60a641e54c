/*
 * Walks a drive's directory tree one directory at a time, pairing the volume's own walk with a
 * path of short names. A caller reads the directory it stands in, then enters a sub-directory from
 * that reading and later leaves it again. Each successful enter also moves the drive's current
 * directory, while leave does not, so the directory entered last stays current afterwards.
 */
#include "platform/drives/drive_walk.h"

#include <algorithm>

#include "platform/io/cp437.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/short_names.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

DriveWalk::DriveWalk(std::unique_ptr<VolumeWalk> volume, DirectoryComponents& driveCurrentDir)
    : volume_(std::move(volume)), driveCurrentDir_(driveCurrentDir), path_(driveCurrentDir), shared_(path_.size()) {}

std::string DriveWalk::currentDir() const { return directoryText(path_); }

DirectoryPass DriveWalk::read(std::string_view spec) {
  DirectoryPass pass;
  std::optional<std::vector<WalkEntry>> entries = volume_->read(longNames_ || readLongNames_);
  if (!entries) {
    pass.readable = false;
    return pass;
  }
  // A specification that is empty or too long keeps files from matching, but plain sub-directories
  // are listed whatever it says.
  const bool usable = !spec.empty() && spec.size() <= maxSpecLength;
  const std::string lastPart = splitLastComponent(spec).name;
  const ShortNamePattern pattern(upperAscii(lastPart));
  const std::string longPattern = longNames_ ? cp437ToUtf8(lastPart) : std::string{};
  auto matches = [&](const WalkEntry& entry) {
    return pattern.matches(entry.shortName) ||
           (longNames_ && !entry.longName.empty() && matchesLongName(longPattern, entry.longName));
  };
  pass.files.reserve(entries->size());
  for (WalkEntry& entry : *entries) {
    if (entry.file && usable && matches(entry))
      pass.files.push_back(WalkFile{nameField(entry.shortName), entry.info, std::move(entry.longName), entry.attributes});
    if (entry.plainSubdir) {
      pass.subdirs.push_back(nameField(entry.shortName));
      if (longNames_) pass.subdirLongNames.push_back(std::move(entry.longName));
    }
  }
  return pass;
}

bool DriveWalk::enter(std::string_view name) {
  const std::string shortName = upperAscii(trimTrailingBlanks(name));
  if (!volume_->enter(shortName)) return false;
  path_.push_back(shortName);
  ++depth_;
  // Only the part below what the two still share is copied.
  driveCurrentDir_.resize(shared_);
  driveCurrentDir_.insert(driveCurrentDir_.end(), path_.begin() + static_cast<std::ptrdiff_t>(shared_), path_.end());
  shared_ = path_.size();
  return true;
}

void DriveWalk::leave() {
  // At the start directory there is nothing to leave, so the walk cannot climb above it.
  if (depth_ == 0) return;
  volume_->leave();
  path_.pop_back();
  --depth_;
  shared_ = std::min(shared_, path_.size());
}

std::unique_ptr<FileReader> DriveWalk::openRead(std::string_view name) {
  const std::string shortName = upperAscii(trimTrailingBlanks(name));
  return volume_->openRead(shortName, shortName);
}

}  // namespace catlabel
