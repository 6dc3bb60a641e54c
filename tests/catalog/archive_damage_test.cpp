// Damaged archives, each a good archive cut or patched in one place: every
// one ends cleanly, with the members read before the damage.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "catalog/archive_fixtures.h"
#include "catalog/zoo_builder.h"

namespace catlabel::archive_testing {
namespace {

enum class Base { zip, arc, lzh, zoo };

const char* const fakeContent = "abcdefghijklmnopqrstuvwxyz012";  // 29 bytes, stored as they are

// A plausible member header planted inside another member's data: "ODD",
// 77 bytes, no compressed data of its own.
std::string strayArcHeader() {
  std::string h("\x1A\x02ODD", 5);
  h += std::string(1, '\0') + std::string(9, 'q');
  h += std::string(4, '\0');
  h += std::string(8, '\0');
  patch16(h, 19, fixtureDate);
  patch16(h, 21, fixtureTime);
  patch32(h, 25, 77);
  return h;
}

std::string strayLzhHeader() {
  std::string h(29, '\0');
  h[0] = 25;
  h.replace(2, 5, "-lh0-");
  patch32(h, 11, 77);
  patch16(h, 15, fixtureTime);
  patch16(h, 17, fixtureDate);
  h[19] = 0x20;
  h[21] = 3;
  h.replace(22, 3, "ODD");
  return h;
}

struct BaseArchive {
  const char* tool;
  const char* name;
  const char* make;
};

const std::map<Base, BaseArchive> baseArchives{
    {Base::zip, {"zip", "D.ZIP", "zip -q -0 D.ZIP A.TXT B C.TXT"}},
    {Base::arc, {"arc", "D.ARC", "arc a D.ARC A.TXT C.TXT FAKE.BIN"}},
    {Base::lzh, {"lha", "D.LZH", "lha a0z D.LZH A.TXT FAKE.BIN C.TXT"}},
};

std::string baseBytes(Base base) {
  static std::map<Base, std::string> made;
  if (auto found = made.find(base); found != made.end()) return found->second;
  if (base == Base::zoo) return made[base] = buildZoo({{"FIRST.TXT", 100}, {"SECOND", 200}, {"LAST.DOC", 300}}).bytes;
  const BaseArchive& b = baseArchives.at(base);
  TempDir dir;
  writeStamped(dir, "A.TXT", "hello world\n");
  writeStamped(dir, "B", "x");
  writeStamped(dir, "C.TXT", "tiny\n");
  writeStamped(dir, "FAKE.BIN", fakeContent);
  if (!runIn(dir.path(), b.make)) return {};
  return made[base] = readHostFile(dir / b.name);
}

std::size_t at(const std::string& bytes, const std::string& text) {
  const auto found = bytes.find(text);
  if (found == std::string::npos) throw std::runtime_error("fixture lacks " + text);
  return found;
}
std::size_t arcHeader(const std::string& bytes, const std::string& name) { return at(bytes, name + '\0') - 2; }
std::size_t lzhHeader(const std::string& bytes, const std::string& name) { return at(bytes, name) - 22; }
std::size_t zooEntry(int index) { return 42 + static_cast<std::size_t>(index) * (64 + 16); }

struct DamageCase {
  const char* label;
  Base base;
  std::function<void(std::string&)> damage;
  ArchiveStatus opened;
  std::vector<std::string> names;
  ArchiveStatus last;
};

using S = ArchiveStatus;
const DamageCase damageCases[] = {
    {"zip_without_end_record", Base::zip, [](std::string& z) { z[z.rfind("PK\x05\x06") + 2] = 0; },
     S::unreadable, {}, S::ok},
    {"zip_truncated_in_central_directory", Base::zip, [](std::string& z) { z.resize(z.rfind("PK\x01\x02") + 10); },
     S::unreadable, {}, S::ok},
    {"zip_directory_offset_past_end", Base::zip, [](std::string& z) { patch32(z, z.rfind("PK\x05\x06") + 16, 0xFFFFFF00); },
     S::ok, {}, S::end},
    {"zip_directory_offset_one_byte_late", Base::zip,
     [](std::string& z) { patch32(z, z.rfind("PK\x05\x06") + 16, static_cast<std::uint32_t>(z.find("PK\x01\x02") + 1)); },
     S::ok, {"B", "C.TXT"}, S::end},

    {"arc_junk_before_first_header", Base::arc, [](std::string& a) { a.insert(0, "no marker in here\r\n"); },
     S::ok, {"A.TXT", "C.TXT", "FAKE.BIN"}, S::end},
    {"arc_cut_in_second_header", Base::arc, [](std::string& a) { a.resize(arcHeader(a, "C.TXT") + 10); },
     S::ok, {"A.TXT"}, S::unreadable},
    {"arc_cut_in_last_data", Base::arc, [](std::string& a) { a.resize(at(a, fakeContent) + 10); },
     S::ok, {"A.TXT", "C.TXT", "FAKE.BIN"}, S::end},
    {"arc_stray_marker_in_data", Base::arc,
     [](std::string& a) {
       patch32(a, arcHeader(a, "FAKE.BIN") + 15, 0);
       a.replace(at(a, fakeContent), 29, strayArcHeader());
     },
     S::ok, {"A.TXT", "C.TXT", "FAKE.BIN", "ODD"}, S::end},
    {"arc_name_without_nul", Base::arc, [](std::string& a) { a.replace(arcHeader(a, "A.TXT") + 2, 13, 13, 'X'); },
     S::ok, {}, S::unreadable},
    {"arc_compressed_size_past_end", Base::arc, [](std::string& a) { patch32(a, arcHeader(a, "A.TXT") + 15, 0xFFFFFFF0); },
     S::ok, {"A.TXT"}, S::end},

    {"lzh_cut_in_second_header", Base::lzh, [](std::string& l) { l.resize(lzhHeader(l, "FAKE.BIN") + 10); },
     S::ok, {"A.TXT"}, S::unreadable},
    {"lzh_cut_in_last_data", Base::lzh, [](std::string& l) { l.resize(at(l, "tiny") + 2); },
     S::ok, {"A.TXT", "FAKE.BIN", "C.TXT"}, S::end},
    {"lzh_stray_method_in_data", Base::lzh,
     [](std::string& l) {
       patch32(l, lzhHeader(l, "FAKE.BIN") + 7, 0);
       l.replace(at(l, fakeContent), 29, strayLzhHeader());
     },
     S::ok, {"A.TXT", "FAKE.BIN", "ODD", "C.TXT"}, S::end},
    {"lzh_compressed_size_past_end", Base::lzh, [](std::string& l) { patch32(l, lzhHeader(l, "A.TXT") + 7, 0xFFFFFFF0); },
     S::ok, {"A.TXT"}, S::end},
    {"lzh_method_at_first_byte", Base::lzh, [](std::string& l) { l.erase(0, 2); }, S::ok, {}, S::unreadable},

    {"zoo_zero_first_offset", Base::zoo, [](std::string& z) { patch16(z, 24, 0); }, S::ok, {}, S::end},
    {"zoo_chain_back_to_first_entry", Base::zoo,
     [](std::string& z) { patch32(z, zooEntry(2) + 6, static_cast<std::uint32_t>(zooEntry(0))); },
     S::ok, {"FIRST.TXT", "SECOND", "LAST.DOC"}, S::unreadable},
    {"zoo_entry_pointing_at_itself", Base::zoo,
     [](std::string& z) { patch32(z, zooEntry(0) + 6, static_cast<std::uint32_t>(zooEntry(0))); },
     S::ok, {"FIRST.TXT"}, S::unreadable},
    {"zoo_cut_in_second_entry", Base::zoo, [](std::string& z) { z.resize(zooEntry(1) + 30); },
     S::ok, {"FIRST.TXT"}, S::end},
    {"zoo_next_offset_past_end", Base::zoo, [](std::string& z) { patch32(z, zooEntry(0) + 6, 0x7FFFFFFF); },
     S::ok, {"FIRST.TXT"}, S::end},
    {"zoo_name_without_nul", Base::zoo, [](std::string& z) { z.replace(zooEntry(1) + 38, 20, 20, 'N'); },
     S::ok, {"FIRST.TXT"}, S::unreadable},
    {"zoo_first_offset_beyond_signed_half", Base::zoo, [](std::string& z) { patch16(z, 24, 0x8000); },
     S::ok, {}, S::unreadable},
    {"zoo_header_cut_short", Base::zoo, [](std::string& z) { z.resize(20); }, S::unreadable, {}, S::ok},
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.label; }

class DamagedArchiveTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedArchiveTest, EndsCleanlyWithTheMembersReadSoFar) {
  const DamageCase& c = GetParam();
  const auto base = baseArchives.find(c.base);
  if (base != baseArchives.end() && !toolAvailable(base->second.tool))
    GTEST_SKIP() << base->second.tool << " is not installed";
  std::string bytes = baseBytes(c.base);
  ASSERT_FALSE(bytes.empty());
  c.damage(bytes);
  const char* names[] = {"D.ZIP", "D.ARC", "D.LZH", "D.ZOO"};
  const auto listing = listArchive(names[static_cast<int>(c.base)], bytes);
  EXPECT_EQ(listing.opened, c.opened);
  EXPECT_EQ(namesOf(listing), c.names);
  if (c.opened == S::ok) {
    EXPECT_EQ(listing.last, c.last);
  }
}

INSTANTIATE_TEST_SUITE_P(OneDamagePerCase, DamagedArchiveTest, ::testing::ValuesIn(damageCases),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(DamagedArchive, StrayHeadersAreTakenAsMembersWithTheirOwnFields) {
  if (!toolAvailable("lha")) GTEST_SKIP() << "lha is not installed";
  std::string bytes = baseBytes(Base::lzh);
  ASSERT_FALSE(bytes.empty());
  patch32(bytes, lzhHeader(bytes, "FAKE.BIN") + 7, 0);
  bytes.replace(at(bytes, fakeContent), 29, strayLzhHeader());
  const auto listing = listArchive("D.LZH", bytes);
  ASSERT_EQ(listing.members.size(), 4u);
  FileInfo stray = fixtureInfo;
  stray.size = 77;
  EXPECT_EQ(listing.members[2], (Member{"ODD", stray}));
}

}  // namespace
}  // namespace catlabel::archive_testing

namespace catlabel::archive_testing {
namespace {

// Cutting an archive anywhere can only lose members from its end.
TEST(DamagedArchive, EveryTruncationEndsWithTheMembersBeforeTheCut) {
  const std::pair<Base, const char*> bases[] = {
      {Base::zip, "D.ZIP"}, {Base::arc, "D.ARC"}, {Base::lzh, "D.LZH"}, {Base::zoo, "D.ZOO"}};
  for (const auto& [base, name] : bases) {
    const auto tool = baseArchives.find(base);
    if (tool != baseArchives.end() && !toolAvailable(tool->second.tool)) continue;
    const std::string whole = baseBytes(base);
    const auto full = namesOf(listArchive(name, whole));
    ASSERT_GE(full.size(), 3u) << name;
    for (std::size_t length = 0; length < whole.size(); ++length) {
      const auto cut = namesOf(listArchive(name, whole.substr(0, length)));
      ASSERT_LE(cut.size(), full.size()) << name << " cut to " << length;
      EXPECT_TRUE(std::equal(cut.begin(), cut.end(), full.begin())) << name << " cut to " << length;
    }
  }
}

}  // namespace
}  // namespace catlabel::archive_testing
