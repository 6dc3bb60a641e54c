// The directory operations of the walk: counting and reading the names of
// ordinary files and plain sub-directories, and the date and size of one.
#include <sys/stat.h>

#include <ctime>

#include "platform/disk_services.h"
#include "platform/disk_services_impl.h"
#include "platform/io_error.h"
#include "platform/wildcard.h"

namespace catlabel {


std::vector<const HostEntry*> DiskServices::Impl::matching(std::string_view spec, ResolvedName& resolved,
                                                           bool (*accept)(const HostEntry&, dev_t)) {
  std::vector<const HostEntry*> found;
  if (spec.empty() || spec.size() > maxSpecLength) return found;
  resolved = resolveName(spec, true);
  if (resolved.name.empty()) return found;
  dev_t rootDevice = drive(resolved.letter)->rootDevice;
  for (const HostEntry& entry : resolved.listing->entries)
    if (accept(entry, rootDevice) && matchesShortName(resolved.name, entry.shortName)) found.push_back(&entry);
  return found;
}

std::vector<std::string> DiskServices::Impl::matchingNames(std::string_view spec,
                                                          bool (*accept)(const HostEntry&, dev_t)) {
  std::vector<std::string> names;
  try {
    ResolvedName resolved;
    for (const HostEntry* entry : matching(spec, resolved, accept)) names.push_back(nameField(entry->shortName));
  } catch (const IoError&) {
  }
  return names;
}

namespace {

bool fileAccepted(const HostEntry& entry, dev_t) { return entry.kind == EntryKind::file; }

// A drive is one volume: a mount point below its root is not walked.
bool plainSubdirAccepted(const HostEntry& entry, dev_t rootDevice) {
  return entry.kind == EntryKind::directory && !entry.hidden() && entry.device == rootDevice;
}

void fillDateTime(time_t modified, FileInfo& info) {
  tm local{};
  localtime_r(&modified, &local);
  int year = local.tm_year + 1900;
  if (year < 1980) {
    local = tm{};
    local.tm_year = 80;
    local.tm_mon = 0;
    local.tm_mday = 1;
  } else if (year > 2107) {
    local = tm{};
    local.tm_year = 207;
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 58;
  }
  info.year = local.tm_year + 1900;
  info.month = local.tm_mon + 1;
  info.day = local.tm_mday;
  info.hour = local.tm_hour;
  info.minute = local.tm_min;
  info.second = (local.tm_sec > 58 ? 58 : local.tm_sec) & ~1;
}

}  // namespace

const HostEntry* DiskServices::Impl::firstMatch(ResolvedName& resolved) {
  auto eligible = [](const HostEntry& entry) {
    return entry.kind == EntryKind::file || entry.kind == EntryKind::directory;
  };
  if (!hasWildcards(resolved.name)) {
    const HostEntry* entry = findEntry(resolved);
    return entry && eligible(*entry) ? entry : nullptr;
  }
  for (const HostEntry& entry : resolved.listing->entries)
    if (eligible(entry) && matchesShortName(resolved.name, entry.shortName)) return &entry;
  return nullptr;
}

int DiskServices::countFiles(std::string_view spec) {
  return static_cast<int>(impl_->matchingNames(spec, fileAccepted).size());
}

std::vector<std::string> DiskServices::readFileNames(std::string_view spec) {
  return impl_->matchingNames(spec, fileAccepted);
}

int DiskServices::countSubdirs(std::string_view spec) {
  return static_cast<int>(impl_->matchingNames(spec, plainSubdirAccepted).size());
}

std::vector<std::string> DiskServices::readSubdirNames(std::string_view spec) {
  return impl_->matchingNames(spec, plainSubdirAccepted);
}

void DiskServices::fileInfo(std::string_view name, FileInfo& info) {
  info.year = 0;
  name = trimTrailingBlanks(name);
  if (name.empty() || name.size() > maxSpecLength) return;
  try {
    ResolvedName resolved = impl_->resolveName(name, false);
    if (resolved.name.empty()) return;
    const HostEntry* entry = impl_->firstMatch(resolved);
    if (!entry) return;
    struct stat st;
    if (stat(joinHostPath(resolved.directoryHost, entry->hostName).c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return;
    fillDateTime(st.st_mtim.tv_sec, info);
    std::uint64_t size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
    info.size = size > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
  } catch (const IoError&) {
  }
}

}  // namespace catlabel
