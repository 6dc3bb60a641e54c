#pragma once
// The disk services: drive letters mapped onto host directories, 8.3 names,
// directory entries, and files opened by drive path (A:\GAMES\README.TXT).
// The quiet operations never throw; they return their failure results. The
// services keep the current drive and directories themselves (never chdir).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_access.h"
#include "platform/file_info.h"

namespace catlabel {

class DiskServices {
 public:
  // C: maps to "/" and is current, with the host working directory as its
  // current directory.
  DiskServices();
  ~DiskServices();
  DiskServices(const DiskServices&) = delete;
  DiskServices& operator=(const DiskServices&) = delete;

  // Drive table set-up (command line). Throws std::invalid_argument with a
  // message for a bad letter or a path that is not a directory.
  void mapDrive(char letter, const std::string& hostPath);
  // Maps a host path to the first unmapped letter from A: and returns it.
  char mapToFreeLetter(const std::string& hostPath);
  void unmapDrive(char letter);
  std::optional<std::string> driveRoot(char letter) const;
  // The host path of the running program (default: /proc/self/exe).
  void setProgramHostPath(const std::string& hostPath);
  // The --home choice: the settings directory, given as a host path.
  void setHomeOverride(const std::string& hostPath);

  // The fourteen quiet operations.
  int countFiles(std::string_view spec);
  std::vector<std::string> readFileNames(std::string_view spec);  // 12-character name fields
  int countSubdirs(std::string_view spec);
  std::vector<std::string> readSubdirNames(std::string_view spec);
  void fileInfo(std::string_view name, FileInfo& info);
  std::string currentDir(std::string_view drive = {});
  int currentDrive() const;
  void setDrive(std::string_view drive);
  bool driveValid(std::string_view drive);
  int lastDrive();
  FreeSpace freeSpace(std::string_view drive = {});
  std::string volumeLabel(std::string_view drive = {});
  std::string programPath();
  void changeDir(std::string_view path);

  // The ordinary change-directory step of the walk: like changeDir, but a
  // failure throws IoError (76 path not found, 71 drive not ready, 64 ...).
  void changeDirectory(std::string_view path);

  // The settings directory in drive form, ending in a backslash: the given
  // program directory when it is writable, else the per-user settings
  // directory (created when needed); the --home directory when one was set.
  std::string homeDirFor(std::string_view programDir);

  // Files by drive path; a path without a drive or root is relative to the
  // current drive and directory. Failures throw IoError.
  std::unique_ptr<FileReader> openRead(std::string_view path);
  std::unique_ptr<FileWriter> openWrite(std::string_view path);   // created or truncated
  std::unique_ptr<FileWriter> openAppend(std::string_view path);  // created when missing
  // Writes a new file beside the old one; close() renames it into place, so a
  // failure at any point leaves the old file whole.
  std::unique_ptr<FileWriter> openReplace(std::string_view path);
  // Removes from a directory (drive path) the temporary files that replacing
  // saves killed before their rename left there, once they are a minute old.
  // Quiet: whatever cannot be removed stays.
  void removeLeftoverReplacements(std::string_view directory);

  // The host path that a drive path names (for tests and diagnostics).
  std::optional<std::string> hostPath(std::string_view path);
  // A writer on any existing host file, devices included, so that tests can
  // drive real host failures (such as /dev/full) through the writer.
  std::unique_ptr<FileWriter> openHostForWriting(const std::string& hostPath);
  // Where the file system labels are looked up (/dev/disk/by-label).
  void setLabelDirectory(const std::string& hostPath);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<FileWriter> openWriter(std::string_view path, int openFlags);
};

}  // namespace catlabel
