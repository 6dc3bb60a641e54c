#include "platform/image_volume.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/file_access_impl.h"
#include "platform/image_mount.h"
#include "platform/io_error.h"
#include "platform/short_names.h"
#include "platform/wildcard.h"

namespace catlabel {

namespace {

// Directory listings kept per image; beyond this they are read again.
constexpr std::size_t maxListings = 256;

}  // namespace

std::unique_ptr<ImageVolume> ImageVolume::open(const std::string& hostPath) {
  std::unique_ptr<ImageVolume> volume(new ImageVolume(hostPath));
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
    mounted_.reset();
    try {
      if (std::optional<ImageBytes> bytes = ImageBytes::open(hostPath_))
        if (std::unique_ptr<ImageFileSystem> fileSystem = mountImage(*bytes))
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
  resolved.path.push_back(resolved.directory.location);
  resolved.listing = listingOf(volume, resolved.directory);
  for (const std::string& name : directory) {
    const ImageEntry* entry = resolved.listing->find(name);
    if (!entry || !entry->directory ||
        std::find(resolved.path.begin(), resolved.path.end(), entry->location) != resolved.path.end())
      throw IoError(errorCode::pathNotFound, name);
    resolved.directory = *entry;
    resolved.path.push_back(resolved.directory.location);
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
bool ImageVolume::isPlainSubdir(Mounted& volume, const ImageEntry& entry, const Resolved& parent) {
  if (!entry.directory || entry.hidden || entry.system) return false;
  if (std::find(parent.path.begin(), parent.path.end(), entry.location) != parent.path.end()) return false;
  if (parent.listing->find(upperAscii(entry.name)) != &entry) return false;  // the one a path leads to
  const Mounted::Claim& claim =
      volume.claims.try_emplace(entry.location, Mounted::Claim{parent.directory.location, entry.name}).first->second;
  return claim.parent == parent.directory.location && claim.name == entry.name;
}

std::vector<std::string> ImageVolume::names(const DirectoryComponents& directory, std::string_view pattern,
                                            EntryChoice choice) {
  Mounted& volume = mounted();
  const Resolved resolved = resolve(volume, directory);
  const ShortNamePattern wantedName(pattern);
  std::vector<std::string> found;
  for (const ImageEntry& entry : resolved.listing->entries) {
    if (!wantedName.matches(entry.name)) continue;
    const bool wanted = choice == EntryChoice::files ? !entry.directory : isPlainSubdir(volume, entry, resolved);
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

// The entries of an image directory carry their dates and sizes already; the
// walk keeps the path it stands on and resolves it through the listings
// read, which cost no reading of the image.
class ImageVolume::Walk : public VolumeWalk {
 public:
  Walk(ImageVolume& volume, DirectoryComponents start) : volume_(volume), path_(std::move(start)) {}

  std::optional<std::vector<WalkEntry>> read() override {
    try {
      Mounted& mounted = volume_.mounted();
      const Resolved resolved = volume_.resolve(mounted, path_);
      std::vector<WalkEntry> entries;
      entries.reserve(resolved.listing->entries.size());
      for (const ImageEntry& entry : resolved.listing->entries)
        entries.push_back(WalkEntry{entry.name, !entry.directory, volume_.isPlainSubdir(mounted, entry, resolved),
                                    entry.info, {}, entry.attributes});
      return entries;
    } catch (const IoError&) {
      return std::nullopt;
    }
  }

  // A folder that is not there is left out. When the image itself cannot be
  // read any more, the folder is entered and reads as unreadable, as a host
  // folder that fails to open does, and the listing goes on.
  bool enter(const std::string& shortName) override {
    path_.push_back(shortName);
    try {
      volume_.checkDirectory(path_);
    } catch (const IoError& error) {
      if (error.code() != errorCode::pathNotFound) return true;
      path_.pop_back();
      return false;
    }
    return true;
  }

  void leave() override {
    if (!path_.empty()) path_.pop_back();
  }

  std::unique_ptr<FileReader> openRead(const std::string& shortName, const std::string& shownName) override {
    return volume_.openRead(path_, upperAscii(shortName), shownName);
  }

 private:
  ImageVolume& volume_;
  DirectoryComponents path_;
};

std::unique_ptr<VolumeWalk> ImageVolume::walk(const DirectoryComponents& start) {
  checkDirectory(start);
  return std::make_unique<Walk>(*this, start);
}

std::unique_ptr<FileReader> ImageVolume::openRead(const DirectoryComponents& directory, const std::string& name,
                                                  const std::string& shownName) {
  Mounted& volume = mountedAsListed();
  const Resolved resolved = resolve(volume, directory);
  const ImageEntry* entry = resolved.listing->find(name);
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
