// The drive table, the current drive and directories, and the resolution of
// drive paths through the short names of each host directory.
#include "platform/disk_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "platform/disk_services_impl.h"
#include "platform/host_errors.h"
#include "platform/io_error.h"
#include "platform/short_names.h"
#include "platform/wildcard.h"

namespace catlabel {

namespace {

std::string hostWorkingDirectory() {
  std::vector<char> buffer(PATH_MAX + 1);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string{};
}

bool isReadableDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(hostPath.c_str(), R_OK | X_OK) == 0;
}

int indexOf(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') throw std::invalid_argument(std::string("not a drive letter: ") + letter);
  return letter - 'A';
}

}  // namespace

std::string realHostPath(const std::string& hostPath) {
  char* resolved = realpath(hostPath.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

DiskServices::DiskServices() : impl_(std::make_unique<Impl>()) {
  mapDrive('C', "/");
  std::string cwd = realHostPath(hostWorkingDirectory());
  if (auto form = impl_->driveComponentsOf(cwd); form && form->letter == 'C') impl_->drives[2]->currentDir = form->components;
}

DiskServices::~DiskServices() = default;

void DiskServices::mapDrive(char letter, const std::string& hostPath) {
  int index = indexOf(letter);
  std::string root = realHostPath(hostPath);
  struct stat st;
  if (root.empty() || stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw std::invalid_argument("not a directory: " + hostPath);
  impl_->drives[index] = Drive{root, st.st_dev, {}};
}

char DiskServices::mapToFreeLetter(const std::string& hostPath) {
  for (int index = 0; index < 26; ++index) {
    if (impl_->drives[index]) continue;
    char letter = static_cast<char>('A' + index);
    mapDrive(letter, hostPath);
    return letter;
  }
  throw std::invalid_argument("no free drive letter for " + hostPath);
}

void DiskServices::unmapDrive(char letter) {
  int index = indexOf(letter);
  impl_->drives[index].reset();
}

std::optional<std::string> DiskServices::driveRoot(char letter) const {
  int index = indexOf(letter);
  if (!impl_->drives[index]) return std::nullopt;
  return impl_->drives[index]->root;
}

void DiskServices::setProgramHostPath(const std::string& hostPath) { impl_->programHostPath = hostPath; }

Drive* DiskServices::Impl::drive(char letter) {
  letter = letterOrCurrent(letter);
  if (letter < 'A' || letter > 'Z' || !drives[letter - 'A']) return nullptr;
  return &*drives[letter - 'A'];
}

bool DiskServices::Impl::canBeCurrent(char letter) {
  Drive* d = drive(letter);
  return d && isReadableDirectory(d->root);
}

std::string DiskServices::Impl::resolveDirectory(const DrivePath& path, std::vector<std::string>* components) {
  Drive* d = drive(path.letter);
  if (!d || !isReadableDirectory(d->root)) throw IoError(errorCode::diskNotReady, "drive not ready");
  std::vector<std::string> names = applyComponents(path.absolute ? std::vector<std::string>{} : d->currentDir,
                                                   path.components);
  std::string host = d->root;
  for (const std::string& name : names) {
    ResolvedName step{letterOrCurrent(path.letter), host, cache.listing(host, false), name};
    if (!step.listing) throwHostError(errno, host, true);
    const HostEntry* entry = findEntry(step);
    if (!entry || entry->kind != EntryKind::directory) throw IoError(errorCode::pathNotFound, name);
    host = joinHostPath(host, entry->hostName);
  }
  if (components) *components = std::move(names);
  return host;
}

ResolvedName DiskServices::Impl::resolveName(std::string_view path, bool needCertainty) {
  SplitPath split = splitLastComponent(path);
  DrivePath directory = parseDrivePath(split.directory);
  ResolvedName resolved;
  resolved.letter = letterOrCurrent(directory.letter);
  resolved.directoryHost = resolveDirectory(directory);
  resolved.listing = cache.listing(resolved.directoryHost, needCertainty);
  if (!resolved.listing) throwHostError(errno, resolved.directoryHost, true);
  resolved.name = upperAscii(split.name);
  return resolved;
}

const HostEntry* DiskServices::Impl::findEntry(ResolvedName& resolved) {
  if (const HostEntry* entry = resolved.listing->find(resolved.name)) return entry;
  auto fresh = cache.listing(resolved.directoryHost, true);
  if (!fresh) return nullptr;
  resolved.listing = fresh;
  return fresh->find(resolved.name);
}

std::string DiskServices::currentDir(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  return d ? directoryText(d->currentDir) : std::string{};
}

int DiskServices::currentDrive() const { return 'A' + impl_->current; }

void DiskServices::setDrive(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  if (!letter || *letter == 0 || !impl_->canBeCurrent(*letter)) return;
  impl_->current = *letter - 'A';
}

bool DiskServices::driveValid(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  return letter && *letter != 0 && impl_->canBeCurrent(*letter);
}

int DiskServices::lastDrive() {
  char letter = static_cast<char>('A' + impl_->current);
  while (letter < 'Z' && impl_->canBeCurrent(static_cast<char>(letter + 1))) ++letter;
  return letter;
}

void DiskServices::changeDir(std::string_view path) {
  try {
    changeDirectory(path);
  } catch (const IoError&) {
  }
}

void DiskServices::changeDirectory(std::string_view path) {
  if (path.empty() || path.size() > maxSpecLength) throw IoError(errorCode::badFileName, std::string(path));
  DrivePath parsed = parseDrivePath(path);
  for (const std::string& component : parsed.components)
    if (hasWildcards(component)) throw IoError(errorCode::badFileName, std::string(path));
  std::vector<std::string> components;
  impl_->resolveDirectory(parsed, &components);
  impl_->drive(parsed.letter)->currentDir = std::move(components);
}

std::optional<std::string> DiskServices::hostPath(std::string_view path) {
  try {
    ResolvedName resolved = impl_->resolveName(path, false);
    if (resolved.name.empty()) return resolved.directoryHost;
    const HostEntry* entry = impl_->findEntry(resolved);
    return joinHostPath(resolved.directoryHost, entry ? entry->hostName : resolved.name);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace catlabel
