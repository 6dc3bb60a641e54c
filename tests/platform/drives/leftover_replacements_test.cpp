// The clean-up of temporary files left by replacing saves that were killed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/drives/disk_services.h"
#include "support/file_age.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

using testing::setAgeSeconds;
using testing::TempDir;

enum class Kind { file, directory, link, fifo };

struct Entry {
  const char* name;
  Kind kind;
  long ageSeconds;
  bool removed;
};

// Only a save's own temporary name, only a regular file, only when a minute
// has passed without a write; anything else in the folder stays.
const Entry entries[] = {
    {".catlabel-Ab12Cd", Kind::file, 120, true},
    {".catlabel-zzzzzz", Kind::file, 86400 * 400, true},
    {".catlabel-Ab12Ce", Kind::file, 0, false},      // another process may be saving
    {".catlabel-Ab12Cg", Kind::file, -3600, false},  // dated ahead: no age at all
    {".catlabel-Ab12C", Kind::file, 120, false},     // five characters
    {".catlabel-Ab12Cde", Kind::file, 120, false},   // seven
    {".catlabel-Ab-2Cd", Kind::file, 120, false},    // a character mkostemp never picks
    {".CATLABEL-AB12CD", Kind::file, 120, false},
    {"catlabel-Ab12Cd", Kind::file, 120, false},
    {"CATLABEL.PRM", Kind::file, 120, false},
    {".catlabel-Dir123", Kind::directory, 120, false},
    {".catlabel-Link12", Kind::link, 120, false},
    {".catlabel-Fifo12", Kind::fifo, 120, false},
};

void make(const TempDir& dir, const Entry& entry) {
  const std::string path = dir / entry.name;
  switch (entry.kind) {
    case Kind::file: dir.file(entry.name, "partial settings"); break;
    case Kind::directory: dir.dir(entry.name); break;
    case Kind::link: std::filesystem::create_symlink(dir.file("TARGET.TXT", "kept"), path); break;
    case Kind::fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
  }
  ASSERT_TRUE(setAgeSeconds(path, entry.ageSeconds)) << entry.name;
}

TEST(LeftoverReplacements, OnlyOldTemporaryFilesOfASaveAreRemoved) {
  TempDir dir;
  for (const Entry& entry : entries) make(dir, entry);
  ASSERT_TRUE(setAgeSeconds(dir / "TARGET.TXT", 120));
  DiskServices disk;
  disk.mapDrive('D', dir.path());
  disk.removeLeftoverReplacements("D:\\");
  for (const Entry& entry : entries) {
    struct stat st;
    EXPECT_EQ(lstat((dir / entry.name).c_str(), &st) != 0, entry.removed) << entry.name;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "TARGET.TXT"));
}

TEST(LeftoverReplacements, OnlyTheNamedFolderIsCleanedAndAMissingOneIsPassedOver) {
  TempDir dir;
  dir.file("HOME/.catlabel-Ab12Cd", "partial");
  ASSERT_TRUE(setAgeSeconds(dir / "HOME/.catlabel-Ab12Cd", 120));
  DiskServices disk;
  disk.mapDrive('D', dir.path());
  for (const char* elsewhere : {"D:\\", "D:\\NOWHERE\\", "Q:\\"}) disk.removeLeftoverReplacements(elsewhere);
  EXPECT_TRUE(std::filesystem::exists(dir / "HOME/.catlabel-Ab12Cd"));
  disk.removeLeftoverReplacements("D:\\HOME\\");
  EXPECT_FALSE(std::filesystem::exists(dir / "HOME/.catlabel-Ab12Cd"));
}

}  // namespace
}  // namespace catlabel
