// The drive table, the current drive and directories, and the parsing of
// drive paths into a drive, its directory components and a name.
#include "platform/drives/disk_services.h"

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/drives/disk_services_impl.h"
#include "platform/images/image_volume.h"
#include "platform/images/partition_table.h"
#include "platform/io/host_paths.h"
#include "platform/io/io_error.h"
#include "platform/volume/short_names.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

namespace {

// Turns a letter of either case into its slot in the drive table, 'c' and 'C' both into 2, and
// throws for anything else, so the result fits the 26 entries.
int indexOf(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') throw std::invalid_argument(std::string("not a drive letter: ") + letter);
  return letter - 'A';
}

// What the host says of a path that is not there (a dangling link is not
// there either), in the lower case of the other reasons.
std::string hostReasonText(int hostErrno) {
  std::string text = std::strerror(hostErrno);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

DiskServices::DiskServices() : impl_(std::make_unique<Impl>()) {
  mapDrive('C', "/");
  impl_->startHostDir = realHostPath(hostWorkingDirectory());
  Drive& c = *impl_->drives[2];
  // The start directory's short names are left for currentDirOf to work out. startsHere marks this
  // one mapping, since a later mapDrive or unmapDrive of C: replaces or clears the entry.
  c.startsHere = c.atStart = c.startPending = true;
}

DiskServices::~DiskServices() = default;

// The table entry is assigned last, after the checks and the opening have passed, so a call that
// throws leaves the letter's earlier mapping as it was. A successful one starts at the root with
// all three start flags false, which also makes returnToStartDirectory fail for a remapped C:.
void DiskServices::mapDrive(char letter, const std::string& hostPath) {
  int index = indexOf(letter);
  struct stat st;
  const bool exists = stat(hostPath.c_str(), &st) == 0;
  const int statError = exists ? 0 : errno;
  // IMAGE@N: partition N of a hard-disk image, where no file has that name.
  const std::optional<PartitionPath> partition = exists ? std::nullopt : splitPartitionPath(hostPath);
  const std::string imagePath = partition ? partition->imagePath : hostPath;
  if (!exists && !(partition && stat(imagePath.c_str(), &st) == 0))
    throw std::invalid_argument(hostReasonText(errno) + ": " + hostPath);
  if (S_ISREG(st.st_mode)) {
    if (access(imagePath.c_str(), R_OK) != 0) throw std::invalid_argument("cannot read the disk image: " + imagePath);
    std::unique_ptr<ImageVolume> image =
        ImageVolume::open(imagePath, partition ? std::optional<int>(partition->number) : std::nullopt);
    if (!image && partition)
      throw std::invalid_argument("no FAT partition " + std::to_string(partition->number) + " on the disk image: " + imagePath);
    if (!image) throw std::invalid_argument("not a directory or a FAT or ISO 9660 disk image: " + hostPath);
    impl_->drives[index] = Drive{std::move(image), {}, false, false, false};
    return;
  }
  // Only a partition path gets here with statError set: for DIR@1, where DIR is a folder and DIR@1
  // does not exist, the failure is that of the full name.
  if (statError == ENOENT) throw std::invalid_argument("no such file or directory: " + hostPath);
  std::string root = realHostPath(hostPath);
  if (root.empty() || stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw std::invalid_argument("not a directory: " + hostPath);
  impl_->drives[index] = Drive{std::make_unique<HostVolume>(root, st.st_dev, impl_->host), {}, false, false, false};
}

// With only C: mapped, successive calls give A, B and then D. A path that mapDrive refuses uses up
// no letter.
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
  // This destroys the volume and the stored directory, so Drive pointers and a DriveWalk on this
  // letter must be gone by then. The current index keeps its value: if it named this drive,
  // drive(0) returns null until the letter is mapped again or another is chosen.
  impl_->drives[index].reset();
}

std::optional<std::string> DiskServices::driveRoot(char letter) const {
  int index = indexOf(letter);
  if (!impl_->drives[index]) return std::nullopt;
  return impl_->drives[index]->volume->hostRoot();
}

void DiskServices::setProgramHostPath(const std::string& hostPath) { impl_->programHostPath = hostPath; }

void DiskServices::setReadAheadWorkers(unsigned workers) { impl_->host.readAheadWorkers = workers; }

Drive* DiskServices::Impl::drive(char letter) {
  letter = letterOrCurrent(letter);
  // Lower case is not folded here: 'c' gives null, where indexOf would give 2.
  if (letter < 'A' || letter > 'Z' || !drives[letter - 'A']) return nullptr;
  return &*drives[letter - 'A'];
}

// C: reaches every host path, so the start directory is C:'s when its short
// names can be read at all, and the root otherwise.
const DirectoryComponents& DiskServices::Impl::startDirectory() {
  if (!startComponents) {
    std::optional<DirectoryComponents> components = drives[2] ? drives[2]->volume->componentsOf(startHostDir) : std::nullopt;
    startComponents = components.value_or(DirectoryComponents{});
  }
  return *startComponents;
}

DirectoryComponents& DiskServices::Impl::currentDirOf(Drive& d) {
  // While startPending is set, currentDir does not yet hold the start directory. It is filled in
  // here once, and the flag is cleared so that later changes of directory are not overwritten.
  if (d.startPending) {
    d.currentDir = startDirectory();
    d.startPending = false;
  }
  return d.currentDir;
}

bool DiskServices::Impl::canBeCurrent(char letter) {
  Drive* d = drive(letter);
  return d && d->volume->ready();
}

DrivePlace DiskServices::Impl::directoryOf(const DrivePath& path) {
  DrivePlace place;
  place.drive = drive(path.letter);
  if (!place.drive) throw IoError(errorCode::diskNotReady, "drive not ready");
  // An absolute path starts from the root without calling currentDirOf, and so does not force the
  // start directory to be worked out. With \GAMES current, the relative path OLD gives GAMES, OLD.
  // Whether the directory exists is not checked here.
  place.directory = applyComponents(path.absolute ? DirectoryComponents{} : currentDirOf(*place.drive), path.components);
  return place;
}

DrivePlace DiskServices::Impl::placeOf(std::string_view path) {
  SplitPath split = splitLastComponent(path);
  DrivePlace place = directoryOf(parseDrivePath(split.directory));
  place.name = upperAscii(split.name);
  return place;
}

std::string DiskServices::currentDir(std::string_view drive) {
  std::optional<char> letter = driveLetterOf(drive);
  Drive* d = letter ? impl_->drive(*letter) : nullptr;
  return d ? directoryText(impl_->currentDirOf(*d)) : std::string{};
}

std::string DiskServices::startDirectory() { return directoryText(impl_->startDirectory()); }

// The checks come before the first change, so false leaves everything as it was. The directory
// itself is not set here: startPending makes the next currentDirOf replace whatever
// changeDirectory had stored.
bool DiskServices::returnToStartDirectory() {
  std::optional<Drive>& c = impl_->drives[2];
  struct stat st;
  if (!c || !c->startsHere || stat(impl_->startHostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  impl_->current = 2;
  c->atStart = c->startPending = true;
  return true;
}

bool DiskServices::atStartDirectory() const {
  const std::optional<Drive>& current = impl_->drives[static_cast<std::size_t>(impl_->current)];
  return impl_->current == 'C' - 'A' && current && current->atStart;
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

// The search goes up from the current drive and stops at the first letter that cannot be current:
// with C: current and D:, E: and G: ready, the result is 'E', 69.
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
  DrivePlace place = impl_->directoryOf(parsed);
  // The directory is checked before it is stored, so a throw leaves the drive where it was. Only
  // that drive's directory changes, not which drive is current.
  place.drive->volume->checkDirectory(place.directory);
  place.drive->currentDir = std::move(place.directory);
  // startPending must go too, or currentDirOf would put the start directory back over the new one.
  // Naming the start directory itself also clears atStart.
  place.drive->atStart = place.drive->startPending = false;
}

std::optional<std::string> DiskServices::hostPath(std::string_view path) {
  try {
    DrivePlace place = impl_->placeOf(path);
    return place.drive->volume->hostPath(place.directory, place.name);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace catlabel
