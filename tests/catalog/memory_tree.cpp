#include "memory_tree.h"

#include <stdexcept>

#include "platform/io/io_error.h"

namespace catlabel::testing {

namespace {

std::pair<std::string, std::string> splitName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {std::string(name), ""};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

bool matchesPart(std::string_view text, std::string_view pattern) {
  std::size_t index = 0;
  for (char wanted : pattern) {
    if (wanted == '*') return true;
    if (wanted == '?') {
      ++index;
      continue;
    }
    if (index >= text.size() || text[index] != wanted) return false;
    ++index;
  }
  return index >= text.size();
}

std::string field(const std::string& name) {
  std::string padded = name;
  padded.resize(12, ' ');
  return padded;
}

}  // namespace

bool matchesSpec(std::string_view name, std::string_view spec) {
  const auto [base, extension] = splitName(name);
  const auto [specBase, specExtension] = splitName(spec);
  return matchesPart(base, specBase) && matchesPart(extension, specExtension);
}

MemoryDirectory& MemoryTree::directory(const std::string& path) {
  if (path != "\\" && !directories_.count(path)) {
    const std::size_t slash = path.rfind('\\');
    const std::string parent = slash == 0 ? "\\" : path.substr(0, slash);
    directory(parent).subdirs.push_back(path.substr(slash + 1));
  }
  return directories_[path];
}

MemoryFile& MemoryTree::file(const std::string& directoryPath, const std::string& name, std::uint32_t size,
                             FileInfo date) {
  date.size = size;
  MemoryDirectory& where = directory(directoryPath);
  where.files.push_back(MemoryFile{name, date, {}});
  return where.files.back();
}

DirectoryPass MemoryTree::readDirectory(std::string_view spec) {
  DirectoryPass pass;
  const MemoryDirectory& directory = directories_[current_];
  pass.readable = !directory.unreadable;
  if (!pass.readable) return pass;
  for (const MemoryFile& file : directory.files)
    if (matchesSpec(file.name, spec)) pass.files.push_back(WalkFile{field(file.name), file.info, {}});
  for (const std::string& name : directory.subdirs) pass.subdirs.push_back(field(name));
  return pass;
}

const MemoryFile* MemoryTree::find(std::string_view name) const {
  const auto where = directories_.find(current_);
  if (where == directories_.end()) return nullptr;
  for (const MemoryFile& file : where->second.files)
    if (file.name == name) return &file;
  return nullptr;
}

bool MemoryTree::enterSubdirectory(std::string_view name) {
  const std::string path = (current_ == "\\" ? std::string() : current_) + "\\" + std::string(name);
  if (!directories_.count(path)) return false;
  current_ = path;
  entered.push_back(current_);
  return true;
}

void MemoryTree::leaveSubdirectory() {
  const std::size_t slash = current_.rfind('\\');
  current_ = slash == 0 ? "\\" : current_.substr(0, slash);
}

void MemoryTree::enterDirectory(const std::string& path) {
  if (!directories_.count(path)) throw IoError(errorCode::pathNotFound, path);
  current_ = path;
  entered.push_back(current_);
}

bool MemoryTree::readArchiveMembers(std::string_view name, std::string_view, const MemberSink& member) {
  if (const MemoryFile* file = find(name))
    for (const auto& [memberName, info] : file->members) member(memberName, info, {});
  return true;
}

}  // namespace catlabel::testing
