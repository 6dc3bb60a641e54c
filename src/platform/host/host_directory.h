#pragma once
// The entries of host directories with their short names, listed once and
// kept while the directory is unchanged.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/io/host_file_stamp.h"
#include "platform/volume/file_info.h"

namespace catlabel {

enum class EntryKind {
  file,           // a regular file, or a symbolic link to one
  directory,      // a real directory (not a link)
  linkToDirectory,
  other,          // FIFOs, sockets, devices, dangling links: never listed or opened
};

struct HostEntry {
  std::string hostName;
  std::string shortName;
  EntryKind kind = EntryKind::other;
  dev_t device = 0;  // of a directory: tells a mount point from a plain sub-directory
  bool deviceKnown = true;  // false for a directory read for its kind alone
  FileInfo info;     // of a file: its date, time and size when the directory was read
  bool readOnly = false;  // of a file: nobody may write it
  bool hidden() const { return !hostName.empty() && hostName[0] == '.'; }
  // A directory the walk descends into: not hidden, and on the drive's own
  // file system (a mount point below the root is another volume).
  bool plainSubdirOn(dev_t rootDevice) const {
    return kind == EntryKind::directory && deviceKnown && !hidden() && device == rootDevice;
  }
};

struct HostListing {
  std::vector<HostEntry> entries;  // in the order the host lists them
  std::unordered_map<std::string, std::size_t> byShortName;  // listings for look-ups only
  const HostEntry* find(std::string_view shortName) const;
};

// Listings keyed by host directory. A listing is reused while the directory's
// stamp (which directory, its size and times) is the same. A change made within the clock
// granularity of the listing can hide behind an equal time stamp, so such a
// recent listing is refreshed when the caller asks for certainty (a whole
// listing, or a name that was not found) — never once per file.
class DirectoryCache {
 public:
  // nullptr with errno set when the directory cannot be read.
  std::shared_ptr<const HostListing> listing(const std::string& hostDir, bool needCertainty);
  // The same, with the file system of every directory in it known.
  std::shared_ptr<const HostListing> listingWithDevices(const std::string& hostDir, bool needCertainty);
  void forget(const std::string& hostDir);

  // A short name found without a listing, from the directory's names read
  // while it had that stamp; it holds while the directory keeps the stamp.
  void remember(const std::string& hostDir, const HostFileStamp& stamp, const std::string& shortName,
                const std::string& hostName);
  std::optional<std::string> rememberedHostName(const std::string& hostDir, const std::string& shortName);

 private:
  struct Slot {
    HostFileStamp stamp;
    bool recent = false;
    std::shared_ptr<HostListing> listing;
    std::list<std::string>::iterator age;
  };
  struct KnownNames {
    HostFileStamp stamp;
    std::unordered_map<std::string, std::string> hostNames;  // by short name
  };
  std::unordered_map<std::string, Slot> slots_;
  std::list<std::string> ages_;  // most recently used first
  std::unordered_map<std::string, KnownNames> known_;
  static constexpr std::size_t capacity = 64;

  void store(const std::string& hostDir, Slot slot);
};

// What a reading finds out: the kinds of the entries (a regular file or a
// directory taken as the directory reports it, the directory's file system
// left unknown), or the files' dates and sizes and the directories' file
// systems too.
enum class HostDetail { kinds, datesAndSizes };

// Reads the directory open at the descriptor, which stays open: its names
// read once, then each looked at once at most, relative to it. nullptr with
// errno on failure.
std::shared_ptr<HostListing> readHostDirectoryAt(int dirFd, HostDetail detail);

// The two halves of that reading. A name removed between them is no file
// (kind other), and so is never listed.
struct HostName {
  std::string name;
  unsigned char type = 0;  // as the directory reports it (DT_REG, DT_DIR, ...)
};
bool readHostNames(int dirFd, std::vector<HostName>& names);  // false with errno set
std::shared_ptr<HostListing> listingOfNames(int dirFd, std::vector<HostName> names, HostDetail detail);

// The date and time of a modification time in the local time zone, and a
// size that does not fit 32 bits as the largest that does.
void setHostDateTime(FileInfo& info, time_t modified);
std::uint32_t clampedSize(long long size);

}  // namespace catlabel
