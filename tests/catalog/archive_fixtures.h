#pragma once
// Archive fixtures for the reader tests: a temporary directory, the real
// archivers run in it, their own listings parsed, and the reader's listing.
#include <optional>
#include <string>
#include <vector>

#include "catalog/archive_reader.h"
#include "platform/volume/file_info.h"
#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::archive_testing {

// The date every fixture file is given, so the expected stamps are known.
inline constexpr const char* fixtureStamp = "1994-03-05 13:47:22";
inline const FileInfo fixtureInfo{1994, 3, 5, 13, 47, 22, 0};

using testing::readHostFile;
using testing::TempDir;
using testing::toolAvailable;
using testing::writeHostFile;

// The shell commands, run in dir with TZ=UTC so that the archivers' stamps
// are the fixture stamp whatever the host's zone.
bool runIn(const std::string& dir, const std::string& command);
std::string outputOf(const std::string& dir, const std::string& command);

// Writes a file and gives it the fixture stamp.
void writeStamped(const TempDir& dir, const std::string& name, const std::string& bytes);

// The member files the archivers are given, each with the fixture stamp: a
// one-letter name, small files, a larger one, a file in a folder, and a name
// of the test's own (a long one, a lower-case one, one with accents).
void writeMemberFiles(const TempDir& dir, const std::vector<std::string>& ownNames);

// One member as a listing shows it; a listing without times leaves them unset.
struct ListedMember {
  ListedMember(std::string memberName, std::uint32_t memberSize, int y, int m, int d)
      : name(std::move(memberName)), size(memberSize), year(y), month(m), day(d) {}
  std::string name;
  std::uint32_t size = 0;
  int year = 0, month = 0, day = 0;
  std::optional<int> hour, minute, second;
};

std::vector<ListedMember> parseUnzipListing(const std::string& text);  // unzip -Z -T
std::vector<ListedMember> parseArcListing(const std::string& text);    // arc v
std::vector<ListedMember> parseLhaListing(const std::string& text);    // lha v

struct Member {
  std::string name;
  FileInfo info;
  bool operator==(const Member&) const = default;
};

struct ReaderListing {
  ArchiveStatus opened = ArchiveStatus::notArchive;
  std::vector<Member> members;
  ArchiveStatus last = ArchiveStatus::ok;  // the first result that is not ok
};

// Opens name (with its long name, where it has one) over bytes and reads
// members until the first result that is not ok; more than memberLimit
// members counts as a runaway loop.
ReaderListing listArchive(const std::string& name, const std::string& bytes, int memberLimit = 10000,
                          const std::string& longName = {});
std::vector<std::string> namesOf(const ReaderListing& listing);

}  // namespace catlabel::archive_testing
