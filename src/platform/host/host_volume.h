#pragma once
// A drive whose root is a host directory: its entries get short names per
// directory, and files are the host's own.
#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/host/host_directory.h"
#include "platform/host/host_read_ahead.h"
#include "platform/volume/drive_volume.h"

namespace catlabel {

// What every host drive shares: one directory cache, so that two drives on
// the same tree see each other's writes, and where labels are looked up.
struct HostDrives {
  DirectoryCache cache;
  std::string labelDirectory = "/dev/disk/by-label";
  std::string uuidDirectory = "/dev/disk/by-uuid";
  // Threads that read the folders a walk enters next; 0 walks in one thread.
  unsigned readAheadWorkers = defaultReadAheadWorkers();
};

class HostVolume : public DriveVolume {
 public:
  // root is absolute and free of links; rootDevice is its file system.
  HostVolume(std::string root, dev_t rootDevice, HostDrives& shared);

  bool ready() override;
  std::unique_ptr<VolumeWalk> walk(const DirectoryComponents& start) override;
  void checkDirectory(const DirectoryComponents& directory) override;
  std::vector<std::string> names(const DirectoryComponents& directory, std::string_view pattern,
                                 EntryChoice choice) override;
  bool fileInfo(const DirectoryComponents& directory, std::string_view pattern, FileInfo& info) override;
  std::unique_ptr<FileReader> openRead(const DirectoryComponents& directory, const std::string& name,
                                       const std::string& shownName) override;
  std::unique_ptr<FileWriter> openWrite(const DirectoryComponents& directory, const std::string& name,
                                        WriteMode mode, const std::string& shownName) override;
  FreeSpace freeSpace() override;
  std::string volumeLabel() override;
  VolumeIdentity volumeIdentity() override;
  std::optional<std::string> hostRoot() const override { return root_; }
  std::optional<std::string> hostPath(const DirectoryComponents& directory, const std::string& name) override;
  std::optional<DirectoryComponents> componentsOf(const std::string& hostPath) override;

 private:
  // The directory a name is looked up in, listed, with that name upper-cased.
  struct ResolvedName {
    std::string directoryHost;
    std::shared_ptr<const HostListing> listing;
    std::string name;
  };
  // A file to open: the host path it has, or will have when created.
  struct FileTarget {
    std::string directoryHost;
    std::string hostPath;
    bool exists = false;
  };

  // Host path of a directory. Throws IoError (71 for an unreadable root,
  // 76 for a missing directory).
  std::string resolveDirectory(const DirectoryComponents& directory);
  std::optional<std::string> rememberedDirectory(const std::string& hostDir, const std::string& shortName);
  ResolvedName resolveName(const DirectoryComponents& directory, std::string_view name, bool needCertainty);
  // Finds a name in a resolved directory, listing again when a recent
  // listing might have missed it.
  const HostEntry* findEntry(ResolvedName& resolved);
  const HostEntry* firstMatch(ResolvedName& resolved);
  FileTarget fileTarget(const DirectoryComponents& directory, const std::string& name, const std::string& shownName,
                        bool forWriting);
  std::unique_ptr<FileWriter> openWriter(const FileTarget& target, int openFlags, const std::string& shownName);
  std::unique_ptr<FileWriter> openReplace(const FileTarget& target, const std::string& shownName);
  // The short name of an existing entry of a host directory; nullopt when
  // the directory cannot be read or holds no such entry.
  std::optional<std::string> shortNameIn(const std::string& hostDir, const std::string& hostName);

  std::string root_;
  dev_t rootDevice_;
  HostDrives& shared_;
};

// A reader of a regular file named relative to a directory descriptor
// (AT_FDCWD for a path), opened without blocking: anything but a regular file
// is refused with notRegularCode.
std::unique_ptr<FileReader> openHostReader(int dirFd, const std::string& name, const std::string& shownName,
                                           int notRegularCode);

}  // namespace catlabel
