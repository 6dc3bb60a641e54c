#pragma once
// Disk images made by the real tools (mformat, mkfs.fat, sfdisk, mtools,
// genisoimage), the tools' own listings of them (mdir -/ -a, isoinfo -l),
// and a report file's listing read back in the same form, so that tests can
// compare the two entry by entry. Every tool runs with TZ=UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace catlabel::testing {

bool imageToolsAvailable();  // mtools, mkfs.fat, sfdisk
bool isoToolsAvailable();    // genisoimage, isoinfo

// The shell command run in dir with TZ=UTC; true when it exits with 0.
bool runUtc(const std::string& dir, const std::string& command);

// A FAT image and what mtools' -i takes for its volume ("IMG" or "IMG@@1M").
struct FatImage {
  std::string path;
  std::string target;
};

// A diskette of 360 or 1440 KB, formatted by mformat with that label.
std::optional<FatImage> makeFloppy(const TempDir& dir, const std::string& name, int kilobytes, const std::string& label);
// A hard disk: an MBR partition table written by sfdisk with one FAT16 or
// FAT32 partition from sector 2048, formatted by mkfs.fat with that label.
std::optional<FatImage> makeHardDisk(const TempDir& dir, const std::string& name, int fatBits, int megabytes,
                                     const std::string& label);

// An mtools command on the image: mtools(image, "mmd", "::/GAMES").
bool mtools(const FatImage& image, const std::string& tool, const std::string& arguments);
// Copies bytes in as imagePath ("::/GAMES/PONG.COM"), dated stamp (UTC).
bool copyIn(const FatImage& image, const std::string& imagePath, const std::string& bytes,
            const std::string& stamp = "1994-05-17 10:30:17");

// Copies the folders and files of a host directory, with their dates, into
// the image's root.
bool copyTree(const FatImage& image, const std::string& hostDir);

// Damage for the tests of damaged images, done byte by byte on the file.
// The clusters of a file or directory as mshowfat reports them.
std::vector<int> clustersOf(const FatImage& image, const std::string& imagePath);
// Where a 32-byte directory entry with that 11-byte name ("SUB        ")
// starts in the image file; nullopt when there is none.
std::optional<std::size_t> entryOffset(const FatImage& image, const std::string& name11);
void patchBytes(const std::string& path, std::size_t offset, const std::string& bytes);
void patchLittleEndian16(const std::string& path, std::size_t offset, unsigned value);
// A FAT12 entry of a diskette made by makeFloppy (its FAT starts at 512).
void patchFat12(const std::string& path, unsigned cluster, unsigned value);

// One entry as a listing shows it. Times are to the minute, or absent.
struct ListedEntry {
  std::string directory;  // "\" or "\GAMES\OLD", by 8.3 names
  std::string name;       // the 8.3 name, upper case
  bool isDirectory = false;
  std::uint64_t size = 0;
  int year = 0, month = 0, day = 0;
  std::optional<int> hour, minute;
  bool operator==(const ListedEntry&) const = default;
};
std::string describe(const ListedEntry& entry);

// mdir -/ -a of the whole volume, "." and ".." left out.
std::vector<ListedEntry> mdirListing(const FatImage& image);
std::optional<std::uint64_t> mdirBytesFree(const FatImage& image);
// isoinfo -l of an ISO image; with joliet its Joliet tree, each directory's
// names given the 8.3 names a host directory of those names gets.
std::vector<ListedEntry> isoinfoListing(const std::string& iso, bool joliet);

// The files of a report file, under its directory headers (A:\X), and the
// directories those headers name; archive member lines are left out.
std::vector<ListedEntry> reportListing(const std::vector<std::string>& lines);

// Entries of a listing sorted by directory and name, the directories'
// dates and sizes dropped (a report file does not show them).
std::vector<ListedEntry> comparable(std::vector<ListedEntry> entries, bool withTimes);

}  // namespace catlabel::testing
