#include "catalog/sorting.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

FileInfo dated(int year, int month, int day, std::uint32_t size = 0) { return {year, month, day, 12, 0, 0, size}; }

struct Named {
  std::string name;
  FileInfo info;
};

// The names of the files in the order the keys give.
std::vector<std::string> order(SortKey key, SortDirection direction, const std::vector<Named>& files) {
  std::vector<std::string> keys;
  for (std::size_t position = 0; position < files.size(); ++position)
    keys.push_back(sortKeyText(key, position, files[position].name, files[position].info));
  std::vector<std::string> names;
  for (std::size_t position : positionsInKeyOrder(keys, direction)) names.push_back(files[position].name);
  return names;
}

using Names = std::vector<std::string>;

TEST(SortKeyParts, NameAndExtensionFirstLayouts) {
  const struct {
    const char* field;
    const char* name;
    const char* extensionFirst;
  } cases[] = {
      {"README      ", "README     ", "   README  "},
      {"AB.C        ", "AB      C  ", "C  AB      "},
      {"COMMAND.COM ", "COMMAND COM", "COMCOMMAND "},
      {"ABCDEFGH.TXT", "ABCDEFGHTXT", "TXTABCDEFGH"},
      {"X", "X          ", "   X       "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(namePart(c.field), c.name) << c.field;
    EXPECT_EQ(extensionFirstPart(c.field), c.extensionFirst) << c.field;
  }
  EXPECT_EQ(positionPart(42), "      42");
  EXPECT_EQ(datePart({1992, 7, 4, 9, 5, 58, 0}), "19920704090558");
  EXPECT_EQ(sizePart(4294967295U), "4294967295");
  EXPECT_EQ(sizePart(1234), "      1234");
}

TEST(Sorting, OrdersOfTheFiveKeys) {
  const std::vector<Named> files = {
      {"B.TXT", dated(1994, 1, 1, 300)}, {"README", dated(1990, 1, 1, 50)}, {"A.EXE", dated(1994, 1, 1, 300)},
      {"README.TXT", dated(1999, 12, 31, 10)}, {"AB.C", dated(1980, 1, 1, 7)}, {"ABC", dated(2001, 1, 1, 9)},
  };
  constexpr SortDirection up = SortDirection::ascending, down = SortDirection::descending;
  const struct {
    SortKey key;
    SortDirection direction;
    Names expected;
  } cases[] = {
      {SortKey::name, up, {"A.EXE", "AB.C", "ABC", "B.TXT", "README", "README.TXT"}},
      {SortKey::name, down, {"README.TXT", "README", "B.TXT", "ABC", "AB.C", "A.EXE"}},
      // No extension first, then by extension, then by the name before the dot.
      {SortKey::extension, up, {"ABC", "README", "AB.C", "A.EXE", "B.TXT", "README.TXT"}},
      // Equal dates fall back on the name; 2001 comes after 1999.
      {SortKey::date, up, {"AB.C", "README", "A.EXE", "B.TXT", "README.TXT", "ABC"}},
      {SortKey::size, up, {"AB.C", "ABC", "README.TXT", "README", "A.EXE", "B.TXT"}},
      // Descending reverses the tie-break too: equal sizes in descending names.
      {SortKey::size, down, {"B.TXT", "A.EXE", "README", "README.TXT", "ABC", "AB.C"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(order(c.key, c.direction, files), c.expected) << static_cast<int>(c.key) << "/" << static_cast<int>(c.direction);
}

TEST(Sorting, SizesBeyondEightDigitsSortBySize) {
  const std::vector<Named> files = {{"HUGE.DAT", dated(1994, 1, 1, 4000000000U)},
                                    {"BIG.DAT", dated(1994, 1, 1, 123456789)},
                                    {"SMALL.DAT", dated(1994, 1, 1, 99999999)},
                                    {"TINY.DAT", dated(1994, 1, 1, 5)}};
  EXPECT_EQ(order(SortKey::size, SortDirection::ascending, files), (Names{"TINY.DAT", "SMALL.DAT", "BIG.DAT", "HUGE.DAT"}));
}

// The walk orders by the numeric keys: they must give the order of the text
// keys, for names that differ past the eighth byte, in a high byte or only
// in their extension, for dates across the century and sizes across the
// number of their digits.
TEST(Sorting, NumericKeysOrderAsTheTextKeys) {
  const std::vector<Named> files = {
      {"README", {1999, 12, 31, 23, 59, 58, 9}},      {"README.TXT", {2000, 1, 1, 0, 0, 0, 10}},
      {"README.T", {1999, 12, 31, 23, 59, 58, 99}},   {"READ.ME", {1980, 1, 1, 0, 0, 0, 100000000}},
      {"ABCDEFGHIJK", {2107, 12, 31, 23, 59, 58, 0}}, {"ABCDEFGH.IJK", {2107, 12, 31, 23, 59, 58, 4294967295u}},
      {"\xE9" "A.B", {1994, 5, 17, 10, 30, 0, 1000}},    {"ZZ.B", {1994, 5, 17, 10, 30, 2, 999}},
      {"A~1.TXT", {1994, 5, 17, 10, 31, 0, 10}},      {"A.TXT", {1994, 5, 17, 10, 30, 0, 9}},
      {"A", {1994, 5, 17, 10, 30, 0, 10}},            {"A.TXT", {1994, 5, 17, 10, 30, 0, 9}},
  };
  for (SortKey key : {SortKey::name, SortKey::extension, SortKey::date, SortKey::size})
    for (SortDirection direction : {SortDirection::ascending, SortDirection::descending}) {
      std::vector<std::string> texts;
      std::vector<FileOrderKey> numbers;
      for (std::size_t position = 0; position < files.size(); ++position) {
        texts.push_back(sortKeyText(key, position, files[position].name, files[position].info));
        numbers.push_back(fileOrderKey(key, position, files[position].name, files[position].info));
      }
      EXPECT_EQ(positionsInKeyOrder(numbers, direction), positionsInKeyOrder(texts, direction))
          << static_cast<int>(key) << "/" << static_cast<int>(direction);
    }
}

TEST(Sorting, NoSortBuildsNoKey) {
  EXPECT_EQ(sortKeyText(SortKey::noSort, 0, "A", {}), "");
}

TEST(SortStrings, SortsTheFirstCountTextsAsUnsignedBytes) {
  Names texts = {"NEW         ", "AB          ", "A.B         ", "\xE9" "A", "ZZ"};
  sortStrings(texts, 4, SortDirection::ascending);
  EXPECT_EQ(texts, (Names{"A.B         ", "AB          ", "NEW         ", "\xE9" "A", "ZZ"}));
  sortStrings(texts, 3, SortDirection::descending);
  EXPECT_EQ(texts[0], "NEW         ");
  Names none;
  sortStrings(none, 0, SortDirection::ascending);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace catlabel
