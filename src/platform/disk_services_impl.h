#pragma once
// The state behind DiskServices, shared by its source files: the drive
// table, the directory cache and the resolution of drive paths to host paths.
#include <sys/types.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk_services.h"
#include "platform/drive_path.h"
#include "platform/host_directory.h"

namespace catlabel {

struct Drive {
  std::string root;  // host directory, absolute and free of links
  dev_t rootDevice = 0;
  std::vector<std::string> currentDir;  // short names below the root
};

// The directory a path or specification names, with its last component.
struct ResolvedName {
  char letter = 0;
  std::string directoryHost;
  std::shared_ptr<const HostListing> listing;
  std::string name;  // the last component as given, upper-cased
};

struct DiskServices::Impl {
  std::array<std::optional<Drive>, 26> drives;
  int current = 'C' - 'A';
  DirectoryCache cache;
  std::optional<std::string> programHostPath;
  std::optional<std::string> homeOverride;
  std::string labelDirectory = "/dev/disk/by-label";

  Drive* drive(char letter);  // letter 0 is the current drive
  bool canBeCurrent(char letter);
  char letterOrCurrent(char letter) const { return letter ? letter : static_cast<char>('A' + current); }

  // Host path of a directory given as a drive path. Throws IoError (71 for
  // an unmapped or unreadable drive, 76 for a missing directory).
  std::string resolveDirectory(const DrivePath& path, std::vector<std::string>* components = nullptr);
  // A file or pattern: its directory resolved and listed. Throws IoError.
  ResolvedName resolveName(std::string_view path, bool needCertainty);
  // Finds a name in a resolved directory, listing again when a recent
  // listing might have missed it.
  const HostEntry* findEntry(ResolvedName& resolved);

  // The entries of a specification's directory that pass accept and match
  // its pattern, in host order; they live as long as resolved.listing.
  std::vector<const HostEntry*> matching(std::string_view spec, ResolvedName& resolved,
                                         bool (*accept)(const HostEntry&, dev_t rootDevice));
  std::vector<std::string> matchingNames(std::string_view spec, bool (*accept)(const HostEntry&, dev_t rootDevice));
  const HostEntry* firstMatch(ResolvedName& resolved);

  // A file to open: the host path it has, or will have when created.
  struct FileTarget {
    std::string directoryHost;
    std::string hostPath;
    bool exists = false;
  };
  FileTarget fileTarget(std::string_view path, bool forWriting);

  // The drive form of an existing host path, through C: when it can
  // ("C:\WORK\X"); nullopt when no drive reaches it by short names.
  struct DriveForm {
    char letter = 0;
    std::vector<std::string> components;
  };
  std::optional<DriveForm> driveComponentsOf(const std::string& hostPath);
  std::optional<std::string> driveFormOf(const std::string& hostPath);
};

std::string realHostPath(const std::string& hostPath);  // empty when it does not exist

}  // namespace catlabel
