#include "catalog/archive_reader.h"
#include "catalog/byte_window.h"

#include <gtest/gtest.h>

#include "catalog/archive_fixtures.h"
#include "catalog/zoo_builder.h"
#include "platform/io/io_error.h"

namespace catlabel::archive_testing {
namespace {

TEST(ArchiveKind, IsDecidedByTheLastThreeCharactersInUpperCase) {
  const struct {
    const char* name;
    std::optional<ArchiveKind> kind;
  } cases[] = {
      {"GAMES.ZIP", ArchiveKind::zip}, {"OLD.ARC", ArchiveKind::arc}, {"JP.LZH", ArchiveKind::lzh},
      {"X.PAK", ArchiveKind::pak},     {"SRC.ZOO", ArchiveKind::zoo}, {"MYZIP", ArchiveKind::zip},
      {"ZOO", ArchiveKind::zoo},       {"REPORT.DOC", std::nullopt},  {"games.zip", std::nullopt},
      {"ZIP.TXT", std::nullopt},       {"ZI", std::nullopt},          {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(archiveKindFor(c.name), c.kind) << c.name;
}

TEST(ArchiveReader, OpensOnlyArchivesAndTurnsOpenFailuresIntoUnreadable) {
  std::vector<std::string> opened;
  int failWith = 0;
  ArchiveReader reader([&](std::string_view name) -> std::unique_ptr<ByteSource> {
    opened.emplace_back(name);
    if (failWith) throw IoError(failWith);
    return nullptr;
  });
  EXPECT_EQ(reader.openArchive("REPORT.DOC"), ArchiveStatus::notArchive);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(reader.openArchive("GONE.ZIP"), ArchiveStatus::unreadable);  // the opener found nothing
  failWith = errorCode::fileNotFound;
  EXPECT_EQ(reader.openArchive("VANISHED.ARC"), ArchiveStatus::unreadable);
  EXPECT_FALSE(reader.isOpen());
  EXPECT_EQ(opened, (std::vector<std::string>{"GONE.ZIP", "VANISHED.ARC"}));
  std::string name;
  FileInfo info;
  EXPECT_EQ(reader.nextMember(name, info), ArchiveStatus::end);
}

TEST(ArchiveReader, ZooEntriesGiveTheirNamesUpToNineteenCharactersAndTheirInfo) {
  const auto zoo = buildZoo({{"FIRST.TXT", 100}, {"A-NINETEEN-CHAR.NAM", 4000000000u}, {"", 0}});
  const auto listing = listArchive("SRC.ZOO", zoo.bytes);
  FileInfo first = fixtureInfo, second = fixtureInfo, empty = fixtureInfo;
  first.size = 100;
  second.size = 4000000000u;
  empty.size = 0;
  EXPECT_EQ(listing.members,
            (std::vector<Member>{{"FIRST.TXT", first}, {"A-NINETEEN-CHAR.NAM", second}, {"", empty}}));
  EXPECT_EQ(listing.last, ArchiveStatus::end);
}

// A ZOO entry's long name and folder make its whole name; its 8.3 name stays.
// Lengths that run past the variable part leave the short name alone.
TEST(ArchiveReader, ZooEntriesGiveTheirFolderAndLongNameAsTheWholeName) {
  auto zoo = buildZoo({{"MAIN.C", 1, "main.c", "src/lib"},
                       {"READMELO.TXT", 2, "ReadMe.Long.Name.txt"},
                       {"DOC.TXT", 3, "", "docs/"},
                       {"PLAIN.TXT", 4},
                       {"DAMAGED.TXT", 5, "damaged long name.txt", "deep"}});
  zoo.bytes[zoo.entryAt[4] + 57] = static_cast<char>(200);  // the folder's length
  ArchiveReader reader([&](std::string_view) { return std::make_unique<MemoryByteSource>(zoo.bytes); });
  ASSERT_EQ(reader.openArchive("SRC.ZOO"), ArchiveStatus::ok);
  std::vector<std::pair<std::string, std::string>> names;
  std::string name;
  FileInfo info;
  while (reader.nextMember(name, info) == ArchiveStatus::ok) names.emplace_back(name, reader.wholeName());
  EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{{"MAIN.C", "src/lib/main.c"},
                                                                     {"READMELO.TXT", "ReadMe.Long.Name.txt"},
                                                                     {"DOC.TXT", "docs/DOC.TXT"},
                                                                     {"PLAIN.TXT", ""},
                                                                     {"DAMAGED.TXT", ""}}));
}

TEST(ArchiveReader, MemberNamesKeepTheirBytes) {
  auto zoo = buildZoo({{std::string("\x1B[2J\x01\xE9", 6), 1}});
  EXPECT_EQ(namesOf(listArchive("X.ZOO", zoo.bytes)), (std::vector<std::string>{std::string("\x1B[2J\x01\xE9", 6)}));
}

TEST(ArchiveReader, OpeningAnotherArchiveClosesTheFirstAndStartsAtItsFirstMember) {
  const auto one = buildZoo({{"ONE.A", 1}, {"ONE.B", 2}}).bytes;
  const auto two = buildZoo({{"TWO.A", 3}}).bytes;
  ArchiveReader reader([&](std::string_view name) {
    return std::make_unique<MemoryByteSource>(name == "ONE.ZOO" ? one : two);
  });
  std::string name;
  FileInfo info;
  ASSERT_EQ(reader.openArchive("ONE.ZOO"), ArchiveStatus::ok);
  ASSERT_EQ(reader.nextMember(name, info), ArchiveStatus::ok);
  ASSERT_EQ(reader.openArchive("TWO.ZOO"), ArchiveStatus::ok);
  ASSERT_EQ(reader.nextMember(name, info), ArchiveStatus::ok);
  EXPECT_EQ(name, "TWO.A");
  EXPECT_EQ(reader.nextMember(name, info), ArchiveStatus::end);
  EXPECT_FALSE(reader.isOpen());
  EXPECT_EQ(reader.nextMember(name, info), ArchiveStatus::end);
}

// Fails every read that reaches failFrom, as a disk error part-way would.
class FailingSource : public MemoryByteSource {
 public:
  FailingSource(std::string bytes, std::uint64_t failFrom) : MemoryByteSource(std::move(bytes)), failFrom_(failFrom) {}
  std::size_t read(void* buffer, std::size_t count) override {
    if (position() + count > failFrom_) throw IoError(errorCode::deviceIoError);
    return MemoryByteSource::read(buffer, count);
  }

 private:
  std::uint64_t failFrom_;
};

TEST(ArchiveReader, AReadFailurePartWayKeepsTheMembersBeforeIt) {
  // Entries far enough apart that the second one needs a read of its own.
  const auto zoo = buildZoo({{"NEAR", 1}, {"FAR", 2}}, 3 * ByteWindow::blockSize);
  ArchiveReader reader([&](std::string_view) { return std::make_unique<FailingSource>(zoo.bytes, zoo.entryAt[1]); });
  std::string name;
  FileInfo info;
  ASSERT_EQ(reader.openArchive("BIG.ZOO"), ArchiveStatus::ok);
  ASSERT_EQ(reader.nextMember(name, info), ArchiveStatus::ok);
  EXPECT_EQ(name, "NEAR");
  EXPECT_EQ(reader.nextMember(name, info), ArchiveStatus::unreadable);
  EXPECT_FALSE(reader.isOpen());
}

}  // namespace
}  // namespace catlabel::archive_testing
