#include "catalog/archive_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/month_names.h"

namespace catlabel::archive_testing {

using testing::monthNumber;

bool runIn(const std::string& dir, const std::string& command) {
  return testing::runIn(dir, "export TZ=UTC && " + command);
}

std::string outputOf(const std::string& dir, const std::string& command) {
  return testing::outputOf(dir, "export TZ=UTC && " + command);
}

void writeMemberFiles(const TempDir& dir, const std::vector<std::string>& ownNames) {
  std::string numbers;
  for (int i = 1; i <= 2000; ++i) numbers += std::to_string(i) + "\n";
  writeStamped(dir, "A.TXT", "hello world\n");
  writeStamped(dir, "B", "x");
  writeStamped(dir, "C.TXT", "tiny\n");
  writeStamped(dir, "NUMBERS.DAT", numbers);
  writeStamped(dir, "docs/README.TXT", "readme\n");
  for (const std::string& name : ownNames) writeStamped(dir, name, name + "\n");
}

void writeStamped(const TempDir& dir, const std::string& name, const std::string& bytes) {
  writeHostFile(dir / name, bytes);
  ASSERT_TRUE(runIn(dir.path(), "touch -d '" + std::string(fixtureStamp) + "' '" + name + "'"));
}

namespace {

std::vector<std::vector<std::string>> tokenLines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    lines.push_back(tokens);
  }
  return lines;
}

}  // namespace

// -rw-r--r--  3.0 unx       12 tx stor 19940305.134722 A.TXT
std::vector<ListedMember> parseUnzipListing(const std::string& text) {
  std::vector<ListedMember> members;
  for (const auto& t : tokenLines(text)) {
    if (t.size() != 8 || t[6].size() != 15 || t[6][8] != '.') continue;
    const std::string& stamp = t[6];
    ListedMember m{t[7], static_cast<std::uint32_t>(std::stoul(t[3])), std::stoi(stamp.substr(0, 4)),
                   std::stoi(stamp.substr(4, 2)), std::stoi(stamp.substr(6, 2))};
    m.hour = std::stoi(stamp.substr(9, 2));
    m.minute = std::stoi(stamp.substr(11, 2));
    m.second = std::stoi(stamp.substr(13, 2));
    members.push_back(m);
  }
  return members;
}

// A.TXT               12     --       0%        12   5 Mar 94   1:47p  9778
std::vector<ListedMember> parseArcListing(const std::string& text) {
  std::vector<ListedMember> members;
  for (const auto& t : tokenLines(text)) {
    if (t.size() != 10 || monthNumber(t[6]) == 0) continue;
    const int yy = std::stoi(t[7]);
    ListedMember m{t[0], static_cast<std::uint32_t>(std::stoul(t[1])), yy < 80 ? 2000 + yy : 1900 + yy,
                   monthNumber(t[6]), std::stoi(t[5])};
    const std::string& clock = t[8];  // 1:47p
    const int hour12 = std::stoi(clock.substr(0, clock.find(':')));
    m.hour = hour12 % 12 + (clock.back() == 'p' ? 12 : 0);
    m.minute = std::stoi(clock.substr(clock.find(':') + 1, 2));
    members.push_back(m);
  }
  return members;
}

// [generic]                   12      12 100.0% -lh0- 9778 Mar 05  1994 A.TXT
std::vector<ListedMember> parseLhaListing(const std::string& text) {
  std::vector<ListedMember> members;
  for (const auto& t : tokenLines(text)) {
    if (t.size() != 10 || t[0] != "[generic]" || monthNumber(t[6]) == 0 || t[8].find(':') != std::string::npos)
      continue;
    members.push_back({t[9], static_cast<std::uint32_t>(std::stoul(t[2])), std::stoi(t[8]), monthNumber(t[6]),
                       std::stoi(t[7])});
  }
  return members;
}

ReaderListing listArchive(const std::string& name, const std::string& bytes, int memberLimit,
                          const std::string& longName) {
  ArchiveReader reader([&](std::string_view) { return std::make_unique<MemoryByteSource>(bytes); });
  ReaderListing listing;
  listing.opened = reader.openArchive(name, longName);
  if (listing.opened != ArchiveStatus::ok) return listing;
  for (Member member; (listing.last = reader.nextMember(member.name, member.info)) == ArchiveStatus::ok;) {
    listing.members.push_back(member);
    if (static_cast<int>(listing.members.size()) > memberLimit) {
      ADD_FAILURE() << name << ": the member list does not end";
      break;
    }
  }
  return listing;
}

std::vector<std::string> namesOf(const ReaderListing& listing) {
  std::vector<std::string> names;
  for (const auto& member : listing.members) names.push_back(member.name);
  return names;
}

}  // namespace catlabel::archive_testing
