#include "platform/drive_walk.h"

#include <algorithm>

#include "platform/drive_path.h"
#include "platform/short_names.h"
#include "platform/wildcard.h"

namespace catlabel {

DriveWalk::DriveWalk(std::unique_ptr<VolumeWalk> volume, DirectoryComponents& driveCurrentDir)
    : volume_(std::move(volume)), driveCurrentDir_(driveCurrentDir), path_(driveCurrentDir), shared_(path_.size()) {}

std::string DriveWalk::currentDir() const { return directoryText(path_); }

DirectoryPass DriveWalk::read(std::string_view spec) {
  DirectoryPass pass;
  std::optional<std::vector<WalkEntry>> entries = volume_->read();
  if (!entries) {
    pass.readable = false;
    return pass;
  }
  const bool usable = !spec.empty() && spec.size() <= maxSpecLength;
  const ShortNamePattern pattern(upperAscii(splitLastComponent(spec).name));
  for (const WalkEntry& entry : *entries) {
    if (entry.file && usable && pattern.matches(entry.shortName))
      pass.files.push_back(WalkFile{nameField(entry.shortName), entry.info, entry.hostName, entry.attributes});
    if (entry.plainSubdir) pass.subdirs.push_back(nameField(entry.shortName));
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
