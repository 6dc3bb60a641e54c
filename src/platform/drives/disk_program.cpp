// Where the program lives and where its settings go: the program's path and
// the settings directory, both in drive form.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/drives/disk_services.h"
#include "platform/drives/disk_services_impl.h"
#include "platform/io/host_paths.h"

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

std::string DiskServices::programPath() {
  std::string host = impl_->programHostPath ? *impl_->programHostPath : "/proc/self/exe";
  return impl_->driveFormOf(realHostPath(host)).value_or("");
}

void DiskServices::setHomeOverride(const std::string& hostPath) {
  const std::string chosen = absoluteHostPath(hostPath);
  if (!makeDirectories(chosen)) throw std::invalid_argument("cannot make the settings directory: " + hostPath);
  impl_->homeOverride = chosen;
}

std::string DiskServices::homeDirFor(std::string_view programDir, std::string_view settingsFile) {
  return homeDirFor([programDir] { return std::string(programDir); }, settingsFile);
}

std::string DiskServices::homeDirFor(const std::function<std::string()>& programDir, std::string_view settingsFile) {
  if (impl_->homeOverride)
    if (auto form = impl_->driveFormOf(realHostPath(*impl_->homeOverride))) return withTrailingBackslash(*form);
  const std::string programHome = withTrailingBackslash(programDir());
  if (countFiles(programHome + std::string(settingsFile)) > 0) return programHome;  // a portable copy
  std::string settings = userSettingsDirectory();
  if (!settings.empty() && makeDirectories(settings))
    if (auto form = impl_->driveFormOf(realHostPath(settings))) return withTrailingBackslash(*form);
  return programHome;
}

}  // namespace catlabel
