#include "catalog/zoo_builder.h"

namespace catlabel::archive_testing {

void patch16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void patch32(std::string& bytes, std::size_t at, std::uint32_t value) {
  patch16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
  patch16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

namespace {

constexpr std::size_t headerLength = 42;
constexpr std::size_t entryLength = 64;
constexpr std::uint32_t zooTag = 0xFDC4A7DC;

std::string archiveHeader(std::uint32_t firstEntry) {
  std::string header("ZOO 2.10 Archive.\x1A", 18);
  header.resize(headerLength, '\0');
  patch32(header, 20, zooTag);
  patch32(header, 24, firstEntry);
  patch32(header, 28, static_cast<std::uint32_t>(-static_cast<std::int64_t>(firstEntry)));
  header[32] = 2;
  header[33] = 0;
  return header;
}

// The entry cut after its fixed part (56 bytes) and followed by the lengths
// of the long name and the folder (each with its NUL), the two names, and the
// system id, attributes, version flag and version of a real archiver.
std::string withVariablePart(std::string entry, const ZooMember& member) {
  std::string part;
  auto withNul = [](const std::string& text) { return text.empty() ? text : text + '\0'; };
  part += static_cast<char>(withNul(member.longName).size());
  part += static_cast<char>(withNul(member.folder).size());
  part += withNul(member.longName) + withNul(member.folder);
  part += std::string(8, '\0');
  entry.resize(56);
  patch16(entry, 51, static_cast<std::uint16_t>(part.size()));
  return entry + part;
}

std::string directoryEntry(const ZooMember& member, std::uint32_t next, std::uint32_t dataAt, std::size_t dataLength) {
  std::string entry(entryLength, '\0');
  patch32(entry, 0, zooTag);
  entry[4] = 2;  // entry type
  patch32(entry, 6, next);
  patch32(entry, 10, dataAt);
  patch16(entry, 14, fixtureDate);
  patch16(entry, 16, fixtureTime);
  patch32(entry, 20, member.size);
  patch32(entry, 24, static_cast<std::uint32_t>(dataLength));
  entry.replace(38, member.name.size(), member.name);
  if (!member.longName.empty() || !member.folder.empty()) entry = withVariablePart(entry, member);
  return entry;
}

}  // namespace

BuiltZoo buildZoo(const std::vector<ZooMember>& members, std::size_t dataLength) {
  BuiltZoo zoo;
  zoo.bytes = archiveHeader(headerLength);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t at = zoo.bytes.size();
    const bool last = i + 1 == members.size();
    const std::size_t length = directoryEntry(members[i], 0, 0, dataLength).size();
    const auto next = last ? 0u : static_cast<std::uint32_t>(at + length + dataLength);
    zoo.entryAt.push_back(at);
    zoo.bytes += directoryEntry(members[i], next, static_cast<std::uint32_t>(at + length), dataLength);
    zoo.bytes += std::string(dataLength, static_cast<char>('a' + i % 26));
  }
  return zoo;
}

}  // namespace catlabel::archive_testing
