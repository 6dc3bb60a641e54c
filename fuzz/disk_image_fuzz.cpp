// The disk image readers on any bytes: the input is a disk image file
// (FAT diskette or hard disk, ISO 9660 CD) mapped as drive A:. Every
// directory is walked twice, through the quiet operations and drive paths
// and as the catalogue walks it (one reading per directory, entered and left
// again); every file is read to its end, and the members of every archive
// are listed.
//
// The seeds in corpus/disk_image/ are small volumes made by mformat,
// mkfs.fat, sfdisk, mtools and genisoimage, cut after their last used
// sector: a FAT12 volume of 24 sectors, a 1.44 MB diskette cut after its
// first clusters, a FAT16 partition behind a partition table, a FAT32
// layout smaller than mtools accepts (its entries written by hand), and CD
// images with and without Joliet names. Each holds folders, a long name and
// a ZIP. One more, written byte by byte, is a FAT16 volume cut after a
// chain of 300 nested folders, deeper than the listings the drive keeps.
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "catalog/archive_reader.h"
#include "platform/drives/disk_services.h"
#include "platform/drives/drive_walk.h"
#include "platform/io/io_error.h"
#include "platform/volume/drive_path.h"

namespace {

using namespace catlabel;

// Opens a file of the directory that the walk stands in.
using Opener = std::function<std::unique_ptr<FileReader>(std::string_view name)>;

void readWhole(const Opener& open, const std::string& name) {
  try {
    std::unique_ptr<FileReader> file = open(name);
    char buffer[4096];
    while (file->read(buffer, sizeof buffer) == sizeof buffer) {
    }
  } catch (const IoError&) {
  }
}

void listMembers(const Opener& open, const std::string& name) {
  ArchiveReader reader([&](std::string_view file) { return open(file); });
  if (reader.openArchive(name) != ArchiveStatus::ok) return;
  std::string member;
  FileInfo info;
  while (reader.nextMember(member, info) == ArchiveStatus::ok) {
  }
}

void walk(DiskServices& disk, const std::string& path) {
  try {
    disk.changeDirectory(path);
  } catch (const IoError&) {
    return;  // too deep for a drive path, or not a directory after all
  }
  const Opener open = [&](std::string_view name) { return disk.openRead(name); };
  for (const std::string& field : disk.readFileNames("*.*")) {
    const std::string name(trimTrailingBlanks(field));
    FileInfo info;
    disk.fileInfo(name, info);
    readWhole(open, name);
    listMembers(open, name);
  }
  for (const std::string& field : disk.readSubdirNames("*.*"))
    walk(disk, (path == "A:\\" ? path : path + "\\") + std::string(trimTrailingBlanks(field)));
}

void walkAsCatalogued(DriveWalk& walk) {
  const DirectoryPass pass = walk.read("*.*");
  const Opener open = [&](std::string_view name) { return walk.openRead(name); };
  for (const WalkFile& file : pass.files) {
    const std::string name(trimTrailingBlanks(file.nameField));
    readWhole(open, name);
    listMembers(open, name);
  }
  for (const std::string& subdir : pass.subdirs) {
    if (!walk.enter(subdir)) continue;
    walkAsCatalogued(walk);
    walk.leave();
  }
}

void walkAsCatalogued(DiskServices& disk) {
  try {
    disk.changeDirectory("A:\\");
    walkAsCatalogued(*disk.walkCurrentDirectory());
  } catch (const IoError&) {
  }
}

}  // namespace

// Floppy archives are read by libdsk in a worker process, where a damaged
// one can crash it: that is the worker's end, which the drive takes as an
// archive it cannot read, not a fault of the readers. So a worker leaves
// the fuzzer's crash report to the process under test.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pthread_atfork(nullptr, nullptr, [] {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
    for (int deadly : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE}) std::signal(deadly, SIG_DFL);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The image is a file in memory, reached by a path as a user's image is.
  static const int imageFd = memfd_create("disk_image_fuzz", MFD_CLOEXEC);
  static const std::string imagePath = "/proc/self/fd/" + std::to_string(imageFd);
  static DiskServices disk;
  if (imageFd < 0 || ftruncate(imageFd, 0) != 0) return 0;
  for (size_t done = 0; done < size;) {
    const ssize_t written = pwrite(imageFd, data + done, size - done, static_cast<off_t>(done));
    if (written <= 0) return 0;
    done += static_cast<size_t>(written);
  }
  try {
    disk.mapDrive('A', imagePath);
  } catch (const std::invalid_argument&) {
    return 0;  // no image: refused, as on the command line
  }
  disk.setDrive("A");
  disk.freeSpace("A");
  disk.volumeLabel("A");
  walk(disk, "A:\\");
  walkAsCatalogued(disk);
  disk.unmapDrive('A');
  return 0;
}
