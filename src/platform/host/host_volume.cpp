// A host directory drive: resolving directories through the short names of
// each host directory, and the entries and dates the walk reads.
#include "platform/host/host_volume.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/host_errors.h"
#include "platform/io/host_paths.h"
#include "platform/io/io_error.h"
#include "platform/volume/short_names.h"
#include "platform/volume/wildcard.h"

namespace catlabel {

namespace {

// Both permissions are needed: reading lists the names, and searching lets the entries be reached
// by path.
bool isReadableDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(hostPath.c_str(), R_OK | X_OK) == 0;
}

// The device goes unused here; taking it gives both filters one signature, so names() can choose
// between them with a single function pointer.
bool fileAccepted(const HostEntry& entry, dev_t) { return entry.kind == EntryKind::file; }

bool plainSubdirAccepted(const HostEntry& entry, dev_t rootDevice) { return entry.plainSubdirOn(rootDevice); }

}  // namespace

HostVolume::HostVolume(std::string root, dev_t rootDevice, HostDrives& shared)
    : root_(std::move(root)), rootDevice_(rootDevice), shared_(shared) {}

bool HostVolume::ready() { return isReadableDirectory(root_); }

// Goes down from the root one component at a time, turning each short name into the host's name.
// With root "/srv" and a component "DOCS" whose entry is "docs" on the host, the path grows from
// "/srv" to "/srv/docs". No components at all gives the root itself.
std::string HostVolume::resolveDirectory(const DirectoryComponents& directory) {
  if (!ready()) throw IoError(errorCode::diskNotReady, "drive not ready");
  std::string host = root_;
  for (const std::string& name : directory) {
    // The cheap way first: a remembered name costs one lstat, while the way below needs a listing
    // of the whole directory.
    if (std::optional<std::string> next = rememberedDirectory(host, name)) {
      host = std::move(*next);
      continue;
    }
    ResolvedName step{host, shared_.cache.listing(host, false), name};
    // The reason for a failed listing is still in errno, so no other call may come between the
    // two.
    if (!step.listing) throwHostError(errno, host, true);
    const HostEntry* entry = findEntry(step);
    // A file in the middle of a path ends the same way as a name that is not there.
    if (!entry || entry->kind != EntryKind::directory) throw IoError(errorCode::pathNotFound, name);
    host = joinHostPath(host, entry->hostName);
  }
  return host;
}

// A directory whose short name was found without a listing: still there,
// and still a directory of its own (not a link to one).
std::optional<std::string> HostVolume::rememberedDirectory(const std::string& hostDir, const std::string& shortName) {
  std::optional<std::string> hostName = shared_.cache.rememberedHostName(hostDir, shortName);
  if (!hostName) return std::nullopt;
  std::string path = joinHostPath(hostDir, *hostName);
  struct stat st;
  // lstat does not follow links, so a link that has taken the directory's place is turned down
  // here. The caller then falls back to the listing, which decides.
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return path;
}

void HostVolume::checkDirectory(const DirectoryComponents& directory) { resolveDirectory(directory); }

HostVolume::ResolvedName HostVolume::resolveName(const DirectoryComponents& directory, std::string_view name,
                                                 bool needCertainty) {
  ResolvedName resolved;
  resolved.directoryHost = resolveDirectory(directory);
  resolved.listing = shared_.cache.listing(resolved.directoryHost, needCertainty);
  if (!resolved.listing) throwHostError(errno, resolved.directoryHost, true);
  resolved.name = upperAscii(name);
  return resolved;
}

// Only a miss costs a second listing, this time asked for with certainty. The entry returned
// points into resolved.listing, so it may be used only while resolved keeps that listing.
const HostEntry* HostVolume::findEntry(ResolvedName& resolved) {
  if (const HostEntry* entry = resolved.listing->find(resolved.name)) return entry;
  auto fresh = shared_.cache.listing(resolved.directoryHost, true);
  if (!fresh) return nullptr;
  // Kept in resolved because the pointer returned below points into it; the local copy ends with
  // this call.
  resolved.listing = fresh;
  return fresh->find(resolved.name);
}

std::vector<std::string> HostVolume::names(const DirectoryComponents& directory, std::string_view pattern,
                                           EntryChoice choice) {
  // Certainty is asked for at once: a pattern that passes over a new entry gives no sign of it, so
  // there is no miss to prompt a second listing as in findEntry.
  ResolvedName resolved = resolveName(directory, pattern, true);
  const auto accept = choice == EntryChoice::files ? fileAccepted : plainSubdirAccepted;
  // Just read with certainty: the same listing, its directories looked at.
  if (choice == EntryChoice::plainSubdirs)
    resolved.listing = shared_.cache.listingWithDevices(resolved.directoryHost, false);
  if (!resolved.listing) throwHostError(errno, resolved.directoryHost, true);
  const ShortNamePattern wanted(resolved.name);
  std::vector<std::string> found;
  for (const HostEntry& entry : resolved.listing->entries)
    if (accept(entry, rootDevice_) && wanted.matches(entry.shortName)) found.push_back(entry.shortName);
  return found;
}

// A plain name goes through findEntry and may cause a fresh listing. A pattern takes the first
// eligible entry in the listing's order, from the listing as it stands.
const HostEntry* HostVolume::firstMatch(ResolvedName& resolved) {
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

// A missing entry or a failed stat gives false, but a directory that cannot be resolved still
// throws from resolveName.
bool HostVolume::fileInfo(const DirectoryComponents& directory, std::string_view pattern, FileInfo& info) {
  ResolvedName resolved = resolveName(directory, pattern, false);
  const HostEntry* entry = firstMatch(resolved);
  if (!entry) return false;
  struct stat st;
  if (stat(joinHostPath(resolved.directoryHost, entry->hostName).c_str(), &st) != 0) return false;
  // The listing may be older than this stat, so the kind is checked again on what the path leads
  // to now.
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
  setHostDateTime(info, st.st_mtim.tv_sec);
  info.size = S_ISREG(st.st_mode) ? clampedSize(st.st_size) : 0;
  return true;
}

std::optional<std::string> HostVolume::hostPath(const DirectoryComponents& directory, const std::string& name) {
  try {
    ResolvedName resolved = resolveName(directory, name, false);
    if (resolved.name.empty()) return resolved.directoryHost;
    const HostEntry* entry = findEntry(resolved);
    // A name without an entry still gets a path, built from its upper-cased form: "new.txt" in
    // "/srv" gives "/srv/NEW.TXT", the path fileTarget picks when it creates such a file.
    return joinHostPath(resolved.directoryHost, entry ? entry->hostName : resolved.name);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

}  // namespace catlabel
