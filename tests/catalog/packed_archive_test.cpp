// The packed kinds (7Z, RAR, CAB, tar and its compressed forms) against
// archives made by the real tools, checked against each tool's own listing;
// their damage and their bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "catalog/archive_fixtures.h"
#include "catalog/packed_members.h"
#include "catalog/rar_builder.h"

namespace catlabel::archive_testing {
namespace {

// The reader turns a stored time into local time; the tools were run with
// TZ=UTC, so the process reads in UTC too.
class UtcZone : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};
const auto* const utcZone = ::testing::AddGlobalTestEnvironment(new UtcZone);

ListedMember member(const std::string& name, std::uint32_t size, const std::string& date, const std::string& time) {
  ListedMember m(name, size, std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)));
  m.hour = std::stoi(time.substr(0, 2));
  m.minute = std::stoi(time.substr(3, 2));
  m.second = std::stoi(time.substr(6, 2));
  return m;
}

// 7z l -slt: blocks of "Key = value" lines; folders carry the attribute D.
std::vector<ListedMember> parse7zListing(const std::string& text) {
  std::vector<ListedMember> members;
  std::istringstream in(text.substr(text.find("\n----------")));
  std::string line, path, modified, attributes;
  std::uint32_t size = 0;
  auto flush = [&] {
    if (!path.empty() && attributes.rfind('D', 0) != 0)
      members.push_back(member(path, size, modified.substr(0, 10), modified.substr(11, 8)));
    path.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("Path = ", 0) == 0) flush(), path = line.substr(7);
    if (line.rfind("Size = ", 0) == 0) size = static_cast<std::uint32_t>(std::stoul(line.substr(7)));
    if (line.rfind("Modified = ", 0) == 0) modified = line.substr(11);
    if (line.rfind("Attributes = ", 0) == 0) attributes = line.substr(13);
  }
  flush();
  return members;
}

// tar -tv --full-time: mode owner size date time name (the rest of the
// line); folders start with d.
std::vector<ListedMember> parseTarListing(const std::string& text) {
  std::vector<ListedMember> members;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string mode, owner, date, time, name;
    std::uint32_t size = 0;
    if (!(in >> mode >> owner >> size >> date >> time >> std::ws) || mode[0] == 'd') continue;
    std::getline(in, name);
    members.push_back(member(name, size, date, time));
  }
  return members;
}

// gcab -l -v: name size date time attributes, with "\" between folders.
std::vector<ListedMember> parseCabListing(const std::string& text) {
  std::vector<ListedMember> members;
  std::istringstream in(text);
  std::string name, date, time, attributes;
  std::uint32_t size = 0;
  while (in >> name >> size >> date >> time >> attributes) {
    for (auto& c : name)
      if (c == '\\') c = '/';
    members.push_back(member(name, size, date, time));
  }
  return members;
}

struct PackedCase {
  const char* label;
  const char* tool;
  const char* archive;    // the file the tool makes
  const char* shortName;  // the 8.3 name when the kind is named by the long name alone
  const char* make;
  const char* list;
  std::vector<ListedMember> (*parse)(const std::string&);
};

const char* const memberFiles = "A.TXT B docs/README.TXT 'Ünïcödé naïve.txt' NUMBERS.DAT C.TXT";

const PackedCase packedCases[] = {
    {"sevenzip", "7z", "T.7Z", nullptr, "7z a -bd -bso0 T.7Z A.TXT B docs 'Ünïcödé naïve.txt' NUMBERS.DAT C.TXT",
     "7z l -slt T.7Z", parse7zListing},
    {"tar", "tar", "T.TAR", nullptr, "tar -cf T.TAR {files}", "tar -tvf T.TAR --full-time", parseTarListing},
    {"tgz", "tar", "T.TGZ", nullptr, "tar -czf T.TGZ {files}", "tar -tvzf T.TGZ --full-time", parseTarListing},
    {"tbz", "bzip2", "T.TBZ", nullptr, "tar -cjf T.TBZ {files}", "tar -tvjf T.TBZ --full-time", parseTarListing},
    {"txz", "xz", "T.TXZ", nullptr, "tar -cJf T.TXZ {files}", "tar -tvJf T.TXZ --full-time", parseTarListing},
    {"tar_zst_long_name", "zstd", "backup.tar.zst", "BACKUP~1.ZST", "tar --zstd -cf backup.tar.zst {files}",
     "tar --zstd -tvf backup.tar.zst --full-time", parseTarListing},
    {"cab", "gcab", "T.CAB", nullptr, "gcab -c T.CAB A.TXT B docs/README.TXT NUMBERS.DAT C.TXT", "gcab -l -v T.CAB",
     parseCabListing},
};

void PrintTo(const PackedCase& c, std::ostream* out) { *out << c.label; }

std::string withFiles(std::string command) {
  const auto at = command.find("{files}");
  if (at != std::string::npos) command.replace(at, 7, memberFiles);
  return command;
}

// The reader gives CP437 bytes; the tools print UTF-8.
std::string asCp437(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += utf8[i];
      continue;
    }
    const auto code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    out += code == 0xDC ? '\x9A' : code == 0xEF ? '\x8B' : code == 0xF6 ? '\x94' : code == 0xE9 ? '\x82' : '_';
  }
  return out;
}

class PackedArchiveTest : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedArchiveTest, MembersMatchTheToolsOwnListing) {
  const PackedCase& c = GetParam();
  if (!toolAvailable(c.tool) || !toolAvailable("tar")) GTEST_SKIP() << c.tool << " is not installed";
  TempDir dir;
  writeMemberFiles(dir, {"Ünïcödé naïve.txt"});
  ASSERT_TRUE(runIn(dir.path(), withFiles(c.make))) << c.make;
  const auto expected = c.parse(outputOf(dir.path(), c.list));
  ASSERT_GE(expected.size(), 5u) << "the listing of " << c.list << " was not understood";

  const auto bytes = readHostFile(dir / c.archive);
  const auto listing = c.shortName ? listArchive(c.shortName, bytes, 10000, c.archive) : listArchive(c.archive, bytes);
  ASSERT_EQ(listing.opened, ArchiveStatus::ok);
  EXPECT_EQ(listing.last, ArchiveStatus::end);
  ASSERT_EQ(listing.members.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ListedMember& want = expected[i];
    const Member& got = listing.members[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.name, asCp437(want.name));
    FileInfo stamp = fixtureInfo;
    stamp.size = want.size;
    EXPECT_EQ(got.info, stamp);
    EXPECT_EQ((std::array{*want.hour, *want.minute, *want.second}), (std::array{13, 47, 22}));
  }
}

INSTANTIATE_TEST_SUITE_P(RealTools, PackedArchiveTest, ::testing::ValuesIn(packedCases),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(PackedArchive, ARarMadeByteByByteListsAsBsdtarListsIt) {
  const std::string bytes = buildRar({{"A.TXT", "hello world\n"}, {"docs\\README.TXT", "readme\n"}, {"B", "x"}});
  const auto listing = listArchive("OLD.RAR", bytes);
  ASSERT_EQ(listing.opened, ArchiveStatus::ok);
  EXPECT_EQ(listing.last, ArchiveStatus::end);
  EXPECT_EQ(namesOf(listing), (std::vector<std::string>{"A.TXT", "docs/README.TXT", "B"}));
  ASSERT_EQ(listing.members.size(), 3u);
  FileInfo stamp = fixtureInfo;
  stamp.size = 12;
  EXPECT_EQ(listing.members[0].info, stamp);

  if (!toolAvailable("bsdtar")) return;
  TempDir dir;
  writeHostFile(dir / "OLD.RAR", bytes);
  EXPECT_EQ(outputOf(dir.path(), "bsdtar -tf OLD.RAR"), "A.TXT\ndocs/README.TXT\nB\n");
}

TEST(PackedArchive, IsNamedByItsEndingWithTheDotAndLongNamesByTheirs) {
  const struct {
    const char* name;
    std::optional<ArchiveKind> kind;
  } shortNames[] = {{"GAMES.7Z", ArchiveKind::packed}, {"OLD.RAR", ArchiveKind::packed},
                    {"SETUP.CAB", ArchiveKind::packed}, {"SRC.TGZ", ArchiveKind::packed},
                    {"GUITAR", std::nullopt},           {"MY7Z", std::nullopt},
                    {"x.tar", std::nullopt},            {"MYZIP", ArchiveKind::zip}};
  for (const auto& c : shortNames) EXPECT_EQ(archiveKindFor(c.name), c.kind) << c.name;
  for (const char* name : {"backup.tar.gz", "Backup.TAR.Bz2", "x.tar.xz", "y.tar.zst", "z.7z", "w.tgz"})
    EXPECT_TRUE(isPackedArchiveName(name)) << name;
  for (const char* name : {"notes.gz", "guitar", "tar.gz.txt", ""}) EXPECT_FALSE(isPackedArchiveName(name)) << name;
}

// One archive made by the tools and then damaged in each way a disk damages
// it: the list ends with what was read, never loops and never throws.
TEST(PackedArchive, DamagedArchivesEndTheirListCleanly) {
  if (!toolAvailable("7z") || !toolAvailable("tar")) GTEST_SKIP() << "7z or tar is not installed";
  TempDir dir;
  writeMemberFiles(dir, {"Ünïcödé naïve.txt"});
  ASSERT_TRUE(runIn(dir.path(), "7z a -bd -bso0 T.7Z A.TXT B NUMBERS.DAT && tar -czf T.TGZ A.TXT B NUMBERS.DAT"));
  const std::string sevenZip = readHostFile(dir / "T.7Z"), tarGz = readHostFile(dir / "T.TGZ");
  std::string flipped = sevenZip;
  flipped[flipped.size() - 20] = static_cast<char>(~flipped[flipped.size() - 20]);
  const struct {
    const char* label;
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", "E.7Z", ""},
      {"noise", "N.7Z", std::string(4096, '\x5A')},
      {"7z cut before its header", "C.7Z", sevenZip.substr(0, sevenZip.size() / 2)},
      {"7z header damaged", "F.7Z", flipped},
      {"tgz cut short", "C.TGZ", tarGz.substr(0, tarGz.size() / 2)},
      {"rar cut inside its first member", "C.RAR", buildRar({{"A.TXT", "a"}}).substr(0, 30)},
      {"rar header damaged", "D.RAR", buildRar({{"A.TXT", "a"}}).replace(24, 1, "\x7F")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto listing = listArchive(c.name, c.bytes);
    const bool unreadable = listing.opened == ArchiveStatus::unreadable ||
                            (listing.opened == ArchiveStatus::ok && listing.last == ArchiveStatus::unreadable);
    EXPECT_TRUE(unreadable) << "opened " << static_cast<int>(listing.opened) << ", last "
                            << static_cast<int>(listing.last);
    EXPECT_LE(listing.members.size(), 3u);
  }
}

// A compressed tar is listed by decompressing it: past the input bound its
// list ends as unreadable, with the members found before.
TEST(PackedArchive, AnArchiveThatNeedsMoreInputThanTheBoundIsUnreadable) {
  if (!toolAvailable("tar")) GTEST_SKIP() << "tar is not installed";
  TempDir dir;
  std::string big;
  for (int i = 0; i < 200000; ++i) big += std::to_string(i * 7919) + "\n";
  writeStamped(dir, "FIRST.TXT", "first\n");
  writeStamped(dir, "BIG.DAT", big);
  writeStamped(dir, "LAST.TXT", "last\n");
  ASSERT_TRUE(runIn(dir.path(), "tar -czf T.TGZ FIRST.TXT BIG.DAT LAST.TXT"));
  MemoryByteSource source(readHostFile(dir / "T.TGZ"));
  PackedArchive archive(source, PackedLimits{.maxInputBytes = 64 * 1024});
  ASSERT_EQ(archive.open(), ArchiveStatus::ok);
  std::string name;
  FileInfo info;
  ASSERT_EQ(archive.next(name, info), ArchiveStatus::ok);
  EXPECT_EQ(name, "FIRST.TXT");
  ArchiveStatus status = ArchiveStatus::ok;
  while ((status = archive.next(name, info)) == ArchiveStatus::ok) EXPECT_NE(name, "LAST.TXT");
  EXPECT_EQ(status, ArchiveStatus::unreadable);

  MemoryByteSource again(readHostFile(dir / "T.TGZ"));
  PackedArchive unbounded(again, PackedLimits{});
  ASSERT_EQ(unbounded.open(), ArchiveStatus::ok);
  std::vector<std::string> names;
  while (unbounded.next(name, info) == ArchiveStatus::ok) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"FIRST.TXT", "BIG.DAT", "LAST.TXT"}));
}

}  // namespace
}  // namespace catlabel::archive_testing
