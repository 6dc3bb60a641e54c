#include "platform/images/image_volume.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/images/image_container.h"
#include "platform/images/image_mount.h"
#include "platform/io/file_access_impl.h"
#include "platform/io/io_error.h"
#include "platform/volume/short_names.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

namespace {

// Directory listings kept per image; beyond this they are read again.
constexpr std::size_t maxListings = 256;

}  // namespace

std::unique_ptr<ImageVolume> ImageVolume::open(const std::string& hostPath, std::optional<int> partition) {
  std::unique_ptr<ImageVolume> volume(new ImageVolume(hostPath, partition));
  try {
    volume->mounted();
  } catch (const IoError&) {
    return nullptr;
  }
  return volume;
}

std::optional<HostFileStamp> ImageVolume::stampOf(const std::string& hostPath) {
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return catlabel::stampOf(st);
}

// The stamp is taken before the image is read, so a change made while it
// is read shows at the next call.
ImageVolume::Mounted& ImageVolume::mounted() {
  const std::optional<HostFileStamp> now = stampOf(hostPath_);
  if (!now) {
    stamp_.reset();
    mounted_.reset();
    throw IoError(errorCode::diskNotReady, hostPath_ + ": image not there");
  }
  if (stamp_ != now) {
    stamp_ = now;
    ++generation_;
    mounted_.reset();
    try {
      if (std::optional<ImageBytes> bytes = openImageContents(hostPath_))
        if (std::unique_ptr<ImageFileSystem> fileSystem = mountImage(*bytes, partition_))
          mounted_.reset(new Mounted{std::move(fileSystem), {}, {}});
    } catch (const IoError&) {
      stamp_.reset();  // a read failure is tried again next time
      throw IoError(errorCode::diskNotReady, hostPath_ + ": image unreadable");
    }
  }
  if (!mounted_) throw IoError(errorCode::diskNotReady, hostPath_ + ": no disk image");
  return *mounted_;
}

ImageVolume::Mounted& ImageVolume::mountedAsListed() { return mounted_ ? *mounted_ : mounted(); }

bool ImageVolume::ready() {
  try {
    mounted();
    return true;
  } catch (const IoError&) {
    return false;
  }
}

std::shared_ptr<const ImageListing> ImageVolume::listingOf(Mounted& volume, const ImageEntry& directory) {
  auto found = volume.listings.find(directory.location);
  if (found != volume.listings.end()) return found->second;
  if (volume.listings.size() >= maxListings) volume.listings.clear();
  auto listing = std::make_shared<const ImageListing>(volume.fileSystem->list(directory));
  volume.listings.emplace(directory.location, listing);
  return listing;
}

ImageVolume::Resolved ImageVolume::resolve(Mounted& volume, const DirectoryComponents& directory) {
  Resolved resolved;
  resolved.directory = volume.fileSystem->root();
  resolved.path.insert(resolved.directory.location);
  resolved.listing = listingOf(volume, resolved.directory);
  for (const std::string& name : directory) {
    const ImageEntry* entry = resolved.listing->find(name);
    if (!entry || !entry->directory || resolved.path.contains(entry->location))
      throw IoError(errorCode::pathNotFound, name);
    resolved.directory = *entry;
    resolved.path.insert(resolved.directory.location);
    resolved.listing = listingOf(volume, resolved.directory);
  }
  return resolved;
}

void ImageVolume::checkDirectory(const DirectoryComponents& directory) { resolve(mounted(), directory); }

// A sub-directory that leads back to a directory on its own path would make
// the walk go round for ever, and one that two entries name (a cross-link),
// or a name that a damaged directory holds twice, would be listed twice
// with all below it, again at every level: the first is never walked, the
// others only through the entry that named them first.
bool ImageVolume::isPlainSubdir(Mounted& volume, const ImageEntry& entry, const ImageEntry& parent,
                                const ImageListing& parentListing, const PathLocations& path) {
  if (!entry.directory || entry.hidden() || entry.system()) return false;
  if (path.contains(entry.location)) return false;
  if (parentListing.find(upperAscii(entry.name)) != &entry) return false;  // the one a path leads to
  const Mounted::Claim& claim =
      volume.claims.try_emplace(entry.location, Mounted::Claim{parent.location, entry.name}).first->second;
  return claim.parent == parent.location && claim.name == entry.name;
}

std::vector<std::string> ImageVolume::names(const DirectoryComponents& directory, std::string_view pattern,
                                            EntryChoice choice) {
  Mounted& volume = mounted();
  const Resolved resolved = resolve(volume, directory);
  const ShortNamePattern wantedName(pattern);
  std::vector<std::string> found;
  for (const ImageEntry& entry : resolved.listing->entries) {
    if (!wantedName.matches(entry.name)) continue;
    const bool wanted = choice == EntryChoice::files
                            ? !entry.directory
                            : isPlainSubdir(volume, entry, resolved.directory, *resolved.listing, resolved.path);
    if (wanted) found.push_back(entry.name);
  }
  return found;
}

bool ImageVolume::fileInfo(const DirectoryComponents& directory, std::string_view pattern, FileInfo& info) {
  const Resolved resolved = resolve(mountedAsListed(), directory);
  const ImageEntry* entry = nullptr;
  if (!hasWildcards(pattern)) {
    entry = resolved.listing->find(pattern);
  } else {
    for (const ImageEntry& candidate : resolved.listing->entries)
      if (matchesShortName(pattern, candidate.name)) {
        entry = &candidate;
        break;
      }
  }
  if (!entry) return false;
  info = entry->info;
  return true;
}

// The entries of an image directory carry their dates and sizes already.
// The walk keeps the directories it stands in, from the root down, with
// their listings, so that going one level in or out costs the same at any
// depth. When the image is read afresh, the path is resolved again by its
// names.
class ImageVolume::Walk : public VolumeWalk {
 public:
  Walk(ImageVolume& volume, DirectoryComponents start) : volume_(volume), path_(std::move(start)) {}

  std::optional<std::vector<WalkEntry>> read(bool withLongNames) override {
    try {
      Mounted& mounted = volume_.mounted();
      resolvePath(mounted);
      const Level& level = levels_.back();
      std::vector<WalkEntry> entries;
      entries.reserve(level.listing->entries.size());
      for (const ImageEntry& entry : level.listing->entries)
        entries.push_back(WalkEntry{entry.name, !entry.directory,
                                    volume_.isPlainSubdir(mounted, entry, level.directory, *level.listing, onPath_),
                                    entry.info, withLongNames ? entry.longName : std::string{}, entry.attributes});
      return entries;
    } catch (const IoError&) {
      return std::nullopt;
    }
  }

  // A folder that is not there is left out. When the image itself cannot be
  // read any more, the folder is entered and reads as unreadable, as a host
  // folder that fails to open does, and the listing goes on.
  bool enter(const std::string& shortName) override {
    bool taken = false;
    try {
      Mounted& mounted = volume_.mounted();
      resolvePath(mounted);
      const ImageEntry* entry = levels_.back().listing->find(shortName);
      if (!entry || !entry->directory || onPath_.contains(entry->location)) return false;
      path_.push_back(shortName);
      taken = true;
      push(mounted, *entry);
    } catch (const IoError& error) {
      if (!taken) {
        if (error.code() == errorCode::pathNotFound) return false;
        path_.push_back(shortName);
      }
    }
    return true;
  }

  void leave() override {
    if (path_.empty()) return;
    path_.pop_back();
    while (levels_.size() > path_.size() + 1) pop();
  }

  std::unique_ptr<FileReader> openRead(const std::string& shortName, const std::string& shownName) override {
    Mounted& mounted = volume_.mountedAsListed();
    resolvePath(mounted);
    return volume_.readerOf(mounted, levels_.back().listing->find(upperAscii(shortName)), shownName);
  }

 private:
  struct Level {
    ImageEntry directory;
    std::shared_ptr<const ImageListing> listing;
  };

  // Resolves what of the path is not resolved yet for the image as read
  // now: nothing, unless the image was read afresh or a folder could not be
  // read. Throws IoError as resolve does.
  void resolvePath(Mounted& mounted) {
    if (resolvedFor_ != volume_.generation_) {
      levels_.clear();
      onPath_.clear();
      push(mounted, mounted.fileSystem->root());
      resolvedFor_ = volume_.generation_;
    }
    while (levels_.size() < path_.size() + 1) {
      const std::string& name = path_[levels_.size() - 1];
      const ImageEntry* entry = levels_.back().listing->find(name);
      if (!entry || !entry->directory || onPath_.contains(entry->location))
        throw IoError(errorCode::pathNotFound, name);
      push(mounted, *entry);
    }
  }

  void push(Mounted& mounted, const ImageEntry& directory) {
    std::shared_ptr<const ImageListing> listing = volume_.listingOf(mounted, directory);
    levels_.push_back(Level{directory, std::move(listing)});
    onPath_.insert(directory.location);
  }

  void pop() {
    onPath_.erase(levels_.back().directory.location);
    levels_.pop_back();
  }

  ImageVolume& volume_;
  DirectoryComponents path_;  // the names below the root
  std::vector<Level> levels_;  // the root first; as many as path_ has names and one, when resolved
  PathLocations onPath_;
  std::optional<std::uint64_t> resolvedFor_;  // the reading of the image that levels_ belong to
};

std::unique_ptr<VolumeWalk> ImageVolume::walk(const DirectoryComponents& start) {
  checkDirectory(start);
  return std::make_unique<Walk>(*this, start);
}

std::unique_ptr<FileReader> ImageVolume::openRead(const DirectoryComponents& directory, const std::string& name,
                                                  const std::string& shownName) {
  Mounted& volume = mountedAsListed();
  const Resolved resolved = resolve(volume, directory);
  return readerOf(volume, resolved.listing->find(name), shownName);
}

std::unique_ptr<FileReader> ImageVolume::readerOf(Mounted& volume, const ImageEntry* entry,
                                                  const std::string& shownName) {
  if (!entry || entry->directory) throw IoError(errorCode::fileNotFound, shownName);
  auto runs = std::make_shared<const ImageRuns>(volume.fileSystem->dataOf(*entry));
  auto file = std::make_unique<FileReader::Impl>();
  file->name = shownName;
  file->size = runs->length();
  file->readAt = [runs](std::uint64_t position, unsigned char* buffer, std::size_t count) {
    return runs->readAt(position, buffer, count);
  };
  return makeFileReader(std::move(file));
}

std::unique_ptr<FileWriter> ImageVolume::openWrite(const DirectoryComponents& directory, const std::string&,
                                                   WriteMode, const std::string& shownName) {
  checkDirectory(directory);
  throw IoError(errorCode::permissionDenied, shownName + ": the disk image is read-only");
}

FreeSpace ImageVolume::freeSpace() {
  try {
    return mounted().fileSystem->freeSpace();
  } catch (const IoError&) {
    return {};
  }
}

std::string ImageVolume::volumeLabel() {
  try {
    return mounted().fileSystem->volumeLabel();
  } catch (const IoError&) {
    return {};
  }
}

VolumeIdentity ImageVolume::volumeIdentity() {
  try {
    VolumeIdentity identity = mounted().fileSystem->volumeIdentity();
    identity.source = hostPath_;
    return identity;
  } catch (const IoError&) {
    return {};
  }
}

}  // namespace catlabel
