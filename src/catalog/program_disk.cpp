#include "catalog/program_disk.h"

#include "catalog/directory_walk.h"
#include "core/program.h"
#include "core/step_runner.h"

namespace catlabel {

ProgramDisk::ProgramDisk(Program& program, Step listingStep)
    : program_(program),
      listingStep_(listingStep),
      reader_([&disk = program.disk](std::string_view name) -> std::unique_ptr<ByteSource> {
        return disk.openRead(name);
      }) {}

std::string ProgramDisk::currentDir() { return program_.disk.currentDir(); }

bool ProgramDisk::currentDirReadable() { return program_.disk.canListDirectory(program_.state.dirSpec); }

std::vector<std::string> ProgramDisk::readFileNames(std::string_view spec) {
  return program_.disk.readFileNames(spec);
}

std::vector<std::string> ProgramDisk::readSubdirNames(std::string_view spec) {
  return program_.disk.readSubdirNames(spec);
}

void ProgramDisk::fileInfo(std::string_view name, FileInfo& info) { program_.disk.fileInfo(name, info); }

bool ProgramDisk::enterDirectory(std::string_view path) {
  bool entered = true;
  runAtStep(program_, listingStep_, [&] {
    try {
      program_.disk.changeDirectory(path);
    } catch (const IoError& error) {
      // A host directory nested deeper than a drive path reaches, or one
      // removed since its parent was read, is no fault of the run: the
      // handler would end the program or restart the report file.
      if (error.code() != errorCode::badFileName && error.code() != errorCode::pathNotFound) throw;
      entered = false;
    }
  });
  return entered;
}

void ProgramDisk::readArchiveMembers(std::string_view name, const MemberSink& member) {
  if (reader_.openArchive(name) != ArchiveStatus::ok) return;
  std::string memberName;
  FileInfo info;
  while (reader_.nextMember(memberName, info) == ArchiveStatus::ok) member(memberName, info);
}

void scanDirectory(Program& program, ListingOutput& output, Step listingStep) {
  ProgramDisk disk(program, listingStep);
  scanDirectory(program, disk, output);
}

}  // namespace catlabel
