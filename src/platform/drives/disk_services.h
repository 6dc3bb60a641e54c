#pragma once
// The disk services: drive letters mapped onto host directories or disk
// images, 8.3 names, directory entries, and files opened by drive path
// (A:\GAMES\README.TXT).
// The quiet operations never throw; they return their failure results. The
// services keep the current drive and directories themselves (never chdir).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/file_access.h"
#include "platform/volume/file_info.h"
#include "platform/volume/volume_info.h"

namespace catlabel {

enum class WriteMode;
class DriveWalk;

class DiskServices {
 public:
  // C: maps to "/" and is current, with the host working directory as its
  // current directory.
  DiskServices();
  ~DiskServices();
  DiskServices(const DiskServices&) = delete;
  DiskServices& operator=(const DiskServices&) = delete;

  // Drive table set-up (command line). A drive is a host directory or a
  // disk image file (FAT diskette or hard disk, ISO 9660 CD), read-only.
  // Throws std::invalid_argument with a message for a bad letter or a path
  // that is neither.
  void mapDrive(char letter, const std::string& hostPath);
  // Maps a host path to the first unmapped letter from A: and returns it.
  char mapToFreeLetter(const std::string& hostPath);
  void unmapDrive(char letter);
  std::optional<std::string> driveRoot(char letter) const;
  // The host path of the running program (default: /proc/self/exe).
  void setProgramHostPath(const std::string& hostPath);
  // Threads that read ahead of a walk over a host drive (0: the walk reads
  // every folder itself); by default one fewer than the processors, at most 4.
  void setReadAheadWorkers(unsigned workers);
  // The --home choice: the settings directory, given as a host path. It is
  // made when missing; throws std::invalid_argument when it cannot be.
  void setHomeOverride(const std::string& hostPath);

  // The fourteen quiet operations.
  int countFiles(std::string_view spec);
  std::vector<std::string> readFileNames(std::string_view spec);  // 12-character name fields
  int countSubdirs(std::string_view spec);
  std::vector<std::string> readSubdirNames(std::string_view spec);
  void fileInfo(std::string_view name, FileInfo& info);
  std::string currentDir(std::string_view drive = {});
  // The directory the program started in, as C:'s directory text; worked out
  // on the first call (or the first use of C:'s current directory).
  std::string startDirectory();
  // The current drive is C: and its directory has not changed since start.
  bool atStartDirectory() const;
  // Makes C: current in the directory the program started in, its short
  // names worked out when first needed. false, changing nothing, when that
  // directory is no longer one or C: has been mapped anew.
  bool returnToStartDirectory();
  int currentDrive() const;
  void setDrive(std::string_view drive);
  bool driveValid(std::string_view drive);
  int lastDrive();
  FreeSpace freeSpace(std::string_view drive = {});
  std::string volumeLabel(std::string_view drive = {});
  // Of the drive (the current one by default); kind unknown when unmapped.
  VolumeIdentity volumeIdentity(std::string_view drive = {});
  std::string programPath();
  void changeDir(std::string_view path);

  // The walk of a print run from the current directory of the current
  // drive down (drive_walk.h). Throws IoError 71 when the drive is not
  // there, 76 when its current directory is not.
  std::unique_ptr<DriveWalk> walkCurrentDirectory();

  // The change-directory step of start-up and of a print run: like
  // changeDir, but a failure throws IoError (76 path not found, 71 drive not
  // ready, 64 ...).
  void changeDirectory(std::string_view path);

  // The settings directory in drive form, ending in a backslash: the --home
  // directory when one was set; else the program directory when settingsFile
  // stands there (a portable copy); else the per-user settings directory,
  // $XDG_CONFIG_HOME/catlabel or ~/.config/catlabel (created when needed).
  std::string homeDirFor(std::string_view programDir, std::string_view settingsFile);
  // The same for the running program: programDir gives the folder of
  // programPath(), worked out only when that folder, read by its names
  // alone, may hold the settings file, or nothing else will do.
  std::string homeDirFor(const std::function<std::string()>& programDir, std::string_view settingsFile);

  // Files by drive path; a path without a drive or root is relative to the
  // current drive and directory. Failures throw IoError.
  std::unique_ptr<FileReader> openRead(std::string_view path);
  std::unique_ptr<FileWriter> openWrite(std::string_view path);   // created or truncated
  std::unique_ptr<FileWriter> openAppend(std::string_view path);  // created when missing
  // Writes a new file beside the old one; close() renames it into place, so a
  // failure at any point leaves the old file whole.
  std::unique_ptr<FileWriter> openReplace(std::string_view path);
  // Removes the regular file that a drive path names. Quiet: false when it
  // cannot.
  bool removeFile(std::string_view path);
  // Copies the file that a drive path names to a host file beside it, named
  // its host name and the suffix (CATLABEL.PRM.BAD, a name that no drive path
  // can give). The copy is whole or not there. Failures throw IoError.
  void keepCopy(std::string_view path, std::string_view hostSuffix);
  // Removes from a directory (drive path) the temporary files that replacing
  // saves killed before their rename left there, once they are a minute old.
  // Quiet: whatever cannot be removed stays.
  void removeLeftoverReplacements(std::string_view directory);

  // The host path that a drive path names (for tests and diagnostics).
  std::optional<std::string> hostPath(std::string_view path);
  // A writer on any existing host file, devices included, so that tests can
  // drive real host failures (such as /dev/full) through the writer.
  std::unique_ptr<FileWriter> openHostForWriting(const std::string& hostPath);
  // A host file under its host name, which need not be an 8.3 name (the
  // settings directory's catlabel.conf): read, or replaced whole as
  // openReplace does. Failures throw IoError.
  std::unique_ptr<FileReader> openHostRead(const std::string& hostPath);
  std::unique_ptr<FileWriter> openHostReplace(const std::string& hostPath);
  // Where the file system labels are looked up (/dev/disk/by-label).
  void setLabelDirectory(const std::string& hostPath);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<FileWriter> openWriter(std::string_view path, WriteMode mode);
};

}  // namespace catlabel
