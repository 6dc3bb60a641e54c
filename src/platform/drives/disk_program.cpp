// Where the program lives and where its settings go: the program's path and
// the settings directory, both in drive form.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"
#include "platform/host/host_directory.h"
#include "platform/io/host_paths.h"
#include "platform/volume/short_names.h"

namespace catlabel {

namespace {

bool makeDirectories(const std::string& hostPath) {
  std::string path;
  for (const std::string& part : splitHostPath(hostPath)) {
    path += "/" + part;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string userSettingsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/catlabel";
  const char* home = std::getenv("HOME");
  std::string homeDir = home && home[0] == '/' ? home : "";
  if (homeDir.empty())
    if (const passwd* user = getpwuid(getuid())) homeDir = user->pw_dir ? user->pw_dir : "";
  return homeDir.empty() ? std::string{} : homeDir + "/.config/catlabel";
}

std::string absoluteHostPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  const std::string workingDirectory = hostWorkingDirectory();
  return workingDirectory.empty() ? path : joinHostPath(workingDirectory, path);
}

// Only a name that differs from an 8.3 name in case alone can have that
// short name (any other takes a numeric tail), so a folder holding no such
// name holds no file of that short name. Its names are read; no entry is
// looked at. True when the folder cannot be read: only a listing can tell.
bool mayHoldShortName(const std::string& hostDir, std::string_view shortName) {
  const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return true;
  std::vector<HostName> names;
  const bool read = readHostNames(fd, names);
  close(fd);
  if (!read) return true;
  for (const HostName& name : names)
    if (sameUpperCased(name.name, shortName)) return true;
  return false;
}

}  // namespace

std::optional<DiskServices::Impl::DriveForm> DiskServices::Impl::driveComponentsOf(const std::string& hostPath) {
  std::vector<int> order{'C' - 'A'};
  for (int index = 0; index < 26; ++index)
    if (index != 'C' - 'A') order.push_back(index);
  for (int index : order) {
    if (!drives[index]) continue;
    if (std::optional<DirectoryComponents> components = drives[index]->volume->componentsOf(hostPath))
      return DriveForm{static_cast<char>('A' + index), std::move(*components)};
  }
  return std::nullopt;
}

std::optional<std::string> DiskServices::Impl::driveFormOf(const std::string& hostPath) {
  std::optional<DriveForm> form = driveComponentsOf(hostPath);
  if (!form) return std::nullopt;
  return std::string(1, form->letter) + ":" + directoryText(form->components);
}

std::string DiskServices::programPath() { return impl_->driveFormOf(impl_->programRealPath()).value_or(""); }

std::string DiskServices::Impl::programRealPath() const {
  return realHostPath(programHostPath ? *programHostPath : "/proc/self/exe");
}

// The program's folder, read by its names alone, holds no settings file: the
// usual installed program, whose folder (often /usr/bin) is then not listed.
bool DiskServices::Impl::noSettingsBesideProgram(std::string_view settingsFile) const {
  if (!isShortName(settingsFile)) return false;
  const std::string program = programRealPath();
  const std::size_t slash = program.rfind('/');
  if (slash == std::string::npos) return false;
  return !mayHoldShortName(slash == 0 ? "/" : program.substr(0, slash), settingsFile);
}

void DiskServices::setHomeOverride(const std::string& hostPath) {
  const std::string chosen = absoluteHostPath(hostPath);
  if (!makeDirectories(chosen)) throw std::invalid_argument("cannot make the settings directory: " + hostPath);
  impl_->homeOverride = chosen;
}

std::string DiskServices::homeDirFor(std::string_view programDir, std::string_view settingsFile) {
  return impl_->chosenHomeDir([programDir] { return std::string(programDir); }, settingsFile, false);
}

std::string DiskServices::homeDirFor(const std::function<std::string()>& programDir, std::string_view settingsFile) {
  return impl_->chosenHomeDir(programDir, settingsFile, true);
}

std::string DiskServices::Impl::chosenHomeDir(const std::function<std::string()>& programDir,
                                              std::string_view settingsFile, bool programFolderFirst) {
  if (homeOverride)
    if (auto form = driveFormOf(realHostPath(*homeOverride))) return withTrailingBackslash(*form);
  if (!programFolderFirst || !noSettingsBesideProgram(settingsFile)) {
    const std::string programHome = withTrailingBackslash(programDir());
    if (!matchingNames(programHome + std::string(settingsFile), EntryChoice::files).empty())
      return programHome;  // a portable copy
  }
  std::string settings = userSettingsDirectory();
  if (!settings.empty() && makeDirectories(settings))
    if (auto form = driveFormOf(realHostPath(settings))) return withTrailingBackslash(*form);
  return withTrailingBackslash(programDir());
}

}  // namespace catlabel
