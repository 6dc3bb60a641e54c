#pragma once
// The state behind DiskServices, shared by its source files: the drive
// table, each drive's volume and current directory, and the parsing of drive
// paths into a drive, a directory and a name.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives/disk_services.h"
#include "platform/host/host_volume.h"
#include "platform/volume/drive_path.h"
#include "platform/volume/drive_volume.h"

namespace catlabel {

struct Drive {
  std::unique_ptr<DriveVolume> volume;
  DirectoryComponents currentDir;  // short names below the root; see currentDirOf
  // Still in the directory the program started in (C: only); pending while
  // its short names have not been worked out.
  bool startsHere = false;  // the drive the program started on, not one mapped later
  bool atStart = false;
  bool startPending = false;
};

// A directory of a drive, and the last component of a path in it.
struct DrivePlace {
  Drive* drive = nullptr;
  DirectoryComponents directory;
  std::string name;  // upper-cased; empty for a path that ends in a directory
};

struct DiskServices::Impl {
  std::array<std::optional<Drive>, 26> drives;
  int current = 'C' - 'A';
  HostDrives host;
  std::optional<std::string> programHostPath;
  std::optional<std::string> homeOverride;
  // The host directory the program started in, and its short names on C:,
  // worked out on first use: listing every folder above it costs more than
  // most runs spend on anything else.
  std::string startHostDir;
  std::optional<DirectoryComponents> startComponents;

  const DirectoryComponents& startDirectory();
  std::string programRealPath() const;
  bool noSettingsBesideProgram(std::string_view settingsFile) const;
  // The settings directory (DiskServices::homeDirFor); programFolderFirst:
  // programDir gives the running program's folder, whose names are read
  // before it is worked out.
  std::string chosenHomeDir(const std::function<std::string()>& programDir, std::string_view settingsFile,
                            bool programFolderFirst);
  DirectoryComponents& currentDirOf(Drive& drive);

  Drive* drive(char letter);  // letter 0 is the current drive
  bool canBeCurrent(char letter);
  char letterOrCurrent(char letter) const { return letter ? letter : static_cast<char>('A' + current); }

  // The drive and components of a directory given as a drive path; throws
  // IoError 71 for a drive that is not mapped.
  DrivePlace directoryOf(const DrivePath& path);
  // A file or pattern: its directory, and its last component as the name.
  DrivePlace placeOf(std::string_view path);
  // A file to open: a name without wildcards; otherwise IoError 64.
  DrivePlace filePlace(std::string_view path);

  // The names of one choice matching a specification; none on any failure.
  std::vector<std::string> matchingNames(std::string_view spec, EntryChoice choice);

  // The drive form of an existing host path, through C: when it can
  // ("C:\WORK\X"); nullopt when no drive reaches it by short names.
  struct DriveForm {
    char letter = 0;
    DirectoryComponents components;
  };
  std::optional<DriveForm> driveComponentsOf(const std::string& hostPath);
  std::optional<std::string> driveFormOf(const std::string& hostPath);
};

}  // namespace catlabel
