#include "core/format_table.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

// The size code as the table's numbers hold it: tens for the size, units for the columns.
int sizeCodeOf(const FormatSpec& format) { return static_cast<int>(format.sizedFor) * 10 + format.columnsAcross; }

class FormatTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loadFormatTable(table, settings);
    loadLabelPlacements(table);
  }
  FormatTable table;
  CatalogSettings settings;
};

TEST_F(FormatTableTest, LoadStopsAtTheEndMarkerAndExcludesIt) {
  EXPECT_EQ(table.formatCount, 39);
  EXPECT_EQ(table.rows[40].name, "END");
  EXPECT_EQ(table.rows[40].defaultLines, 0);
  EXPECT_EQ(settings.linesPerList[39], 79);
  EXPECT_EQ(settings.linesPerList[40], 0);
}

TEST_F(FormatTableTest, FirstAndLastRowsHoldEveryValue) {
  const FormatSpec& page = table.rows[1];
  EXPECT_EQ(page.name, "8\xAB x 11 Page");  // stored padded, loaded trimmed
  EXPECT_EQ(page.code, "P8");
  const std::array<int, 14> pageNumbers = {59, 19, 42, 21, -3, 4, 0, 0, 1, 0, 8, 23, 23, 24};
  const std::array<int, 14> loaded = {page.defaultLines,
                                      page.leftMargin,
                                      page.listWidth,
                                      sizeCodeOf(page),
                                      page.totalTab,
                                      page.filesTab,
                                      static_cast<int>(page.infoKind),
                                      page.boxed,
                                      page.wide,
                                      page.compressed,
                                      static_cast<int>(page.kind),
                                      page.createdTab,
                                      page.bytesFreeTab,
                                      page.dirTotalTab};
  EXPECT_EQ(loaded, pageNumbers);
  const FormatSpec& last = table.rows[39];
  EXPECT_EQ(last.name, "Page 6 Across");
  EXPECT_EQ(last.code, "L86X");
  EXPECT_EQ(last.columnTabs, (std::array<int, 7>{0, 0, 16, 32, 48, 64, 80}));
  EXPECT_EQ(last.listWidth, 92);
  EXPECT_EQ(table.rows[8].name, "5\xAC Normal");
}

// Relations the table's own description states; a mistyped value breaks one.
TEST_F(FormatTableTest, EveryRowKeepsTheRelationsOfItsKind) {
  for (int row = 1; row <= table.formatCount; ++row) {
    const FormatSpec& format = table.rows[row];
    SCOPED_TRACE(row);
    EXPECT_LE(format.name.size(), 15u);
    EXPECT_EQ(entryColumnCount(format), format.columnsAcross);
    EXPECT_EQ(format.reserved, 0);
    EXPECT_EQ(settings.linesPerList[row], format.defaultLines);
    EXPECT_FALSE(settings.formatHidden[row]);
    const std::optional<LayoutFamily> family = listedFamily(format.code);
    ASSERT_TRUE(family.has_value()) << format.code;
    EXPECT_EQ(layoutFamily(format.code), *family);
    switch (*family) {
      case LayoutFamily::borderedList:
        EXPECT_EQ(format.kind, FormatKind::list);
        EXPECT_TRUE(format.boxed);
        EXPECT_EQ(format.leftMargin, format.listWidth - 2);
        break;
      case LayoutFamily::page:
        EXPECT_EQ(format.kind, FormatKind::page);
        EXPECT_EQ(format.sizedFor, SizedFor::page);
        break;
      case LayoutFamily::label:
        EXPECT_TRUE(format.kind == FormatKind::label || format.kind == FormatKind::averyLabel);
        EXPECT_EQ(format.leftMargin, 0);
        break;
    }
  }
}

TEST_F(FormatTableTest, SharedCodesAreDifferentRows) {
  EXPECT_EQ(table.rows[4].code, table.rows[12].code);
  EXPECT_NE(sizeCodeOf(table.rows[4]), sizeCodeOf(table.rows[12]));
}

TEST_F(FormatTableTest, LabelPositionsFitAveryAndSleeve) {
  struct Case {
    int row;
    std::array<int, 4> margins;
    int sleeve;
  };
  const Case cases[] = {{1, {0, 0, 0, 0}, 0},    {3, {0, 0, 45, 91}, 46},  {9, {0, 0, 0, 0}, 19},
                        {13, {0, 11, 80, 0}, 18}, {25, {0, 0, 46, 92}, 46}, {29, {0, 5, 74, 0}, 39},
                        {33, {0, 0, 0, 0}, 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.labelPlacements[c.row].labelMargins, c.margins) << c.row;
    EXPECT_EQ(table.labelPlacements[c.row].sleeveMargin, c.sleeve) << c.row;
  }
  // A format of kind 7 fits an Avery sheet: its second margin is non-zero.
  for (int row = 1; row <= 33; ++row) {
    EXPECT_EQ(table.rows[row].kind == FormatKind::averyLabel, table.labelPlacements[row].labelMargins[2] != 0) << row;
    EXPECT_EQ(table.labelPlacements[row].sleeveMargin == 0, row == 1) << row;
  }
}

}  // namespace
}  // namespace catlabel
