// Lists one archive's members through the catalogue's archive reader, a
// line each (name, size, date and time), as the tools' listings do:
//   archive_list DIR NAME   (NAME an 8.3 name in DIR, such as T.7Z)
#include <cstdio>
#include <string>

#include "catalog/archive_reader.h"
#include "platform/drives/disk_services.h"

int main(int argc, char** argv) {
  using namespace catlabel;
  if (argc != 3) {
    std::fprintf(stderr, "usage: archive_list DIR NAME\n");
    return 2;
  }
  DiskServices disk;
  disk.mapDrive('A', argv[1]);
  disk.setDrive("A");
  ArchiveReader reader([&](std::string_view name) { return disk.openRead(name); });
  if (reader.openArchive(argv[2]) != ArchiveStatus::ok) return 1;
  std::string name;
  FileInfo info;
  long members = 0;
  while (reader.nextMember(name, info) == ArchiveStatus::ok) {
    std::printf("%-40s %10u %04d-%02d-%02d %02d:%02d:%02d\n", name.c_str(), info.size, info.year, info.month, info.day,
                info.hour, info.minute, info.second);
    ++members;
  }
  std::fprintf(stderr, "%ld members\n", members);
  return 0;
}
