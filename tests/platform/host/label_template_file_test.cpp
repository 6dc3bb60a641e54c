// The label templates' XML: lengths in every unit, papers by name or given,
// a part that is another's equivalent, several grids in order, damage
// reported and skipped; and Debian's own Avery 5196 agrees with the sheet
// the program has always known.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/sheet_template.h"
#include "pdf/avery_geometry.h"
#include "platform/host/label_template_file.h"
#include "platform/host/xml_library.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::testing {
namespace {

constexpr double mm = 72.0 / 25.4;

const char* paperSizes = R"(<?xml version="1.0"?>
<Glabels-paper-sizes>
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
</Glabels-paper-sizes>
)";

const char* templates = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Maker" part="D1" size="A4" _description="Diskette labels">
    <Label-rectangle id="0" width="70mm" height="2.5cm" round="3">
      <Layout nx="2" ny="3" x0="0.5in" y0="1pc" dx="80mm" dy="30mm"/>
      <Layout nx="1" ny="1" x0="10" y0="700" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="D2" equiv="D1"/>
  <Template brand="Maker" part="CD" size="Other" width="300pt" height="400pt" _description="CD labels">
    <Label-cd id="0" radius="58.5mm" hole="20.5mm">
      <Layout nx="1" ny="1" x0="10pt" y0="20pt" dx="0" dy="0"/>
    </Label-cd>
  </Template>
  <Template brand="Maker" part="NoPage" size="Tabloid">
    <Label-rectangle id="0" width="1in" height="1in"><Layout nx="1" ny="1"/></Label-rectangle>
  </Template>
  <Template brand="Maker" part="Lost" equiv="Nowhere"/>
</Glabels-templates>
)";

TEST(LabelTemplateFile, ReadsLengthsPapersEquivalentsAndGridsInOrder) {
  TempDir folder;
  writeHostFile(folder.path() + "/paper-sizes.xml", paperSizes);
  writeHostFile(folder.path() + "/maker-templates.xml", templates);
  writeHostFile(folder.path() + "/broken-templates.xml", "<Glabels-templates><Template");
  std::vector<std::string> problems;
  const std::vector<LabelTemplate> sheets = readLabelTemplates({folder.path()}, problems);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(problems.size(), 3u);  // the broken file, the sheet without a page, the lost equivalent

  const LabelTemplate& d1 = sheets[0];
  EXPECT_EQ(sheetName(d1), "Maker D1");
  EXPECT_NEAR(d1.pageWidth, 210 * mm, 1e-6);
  EXPECT_NEAR(d1.labelHeight, 25 * mm, 1e-6);
  EXPECT_NEAR(d1.cornerRadius, 3, 1e-9);  // a bare number is points
  const std::vector<LabelRectangle> positions = sheetPositions(d1);
  ASSERT_EQ(positions.size(), 7u);
  EXPECT_NEAR(positions[0].x, 36, 1e-9);   // 0.5in
  EXPECT_NEAR(positions[0].y, 12, 1e-9);   // 1pc
  EXPECT_NEAR(positions[1].x, 36 + 80 * mm, 1e-6);  // along the row first
  EXPECT_NEAR(positions[2].y, 12 + 30 * mm, 1e-6);
  EXPECT_NEAR(positions[6].y, 700, 1e-9);  // the second grid after the first

  EXPECT_EQ(sheets[1].part, "D2");
  EXPECT_EQ(sheetPositions(sheets[1]).size(), 7u);
  EXPECT_EQ(findSheet(sheets, "maker d2"), &sheets[1]);
  EXPECT_EQ(findSheet(sheets, "D2"), &sheets[1]);
  EXPECT_EQ(findSheet(sheets, "D3"), nullptr);

  const LabelTemplate& cd = sheets[2];
  EXPECT_EQ(cd.shape, LabelShape::cd);
  EXPECT_NEAR(cd.pageHeight, 400, 1e-9);
  EXPECT_NEAR(cd.labelWidth, 117 * mm, 1e-6);
  // The text of a CD stands between its top and its hole, inside the disc.
  const LabelRectangle band = printableArea(cd, sheetPositions(cd)[0]);
  const double centreX = 10 + 58.5 * mm, centreY = 20 + 58.5 * mm;
  EXPECT_NEAR(band.y + band.height, centreY - 20.5 * mm, 1e-6);
  for (const double x : {band.x, band.x + band.width})
    EXPECT_LE(std::hypot(x - centreX, band.y - centreY), 58.5 * mm + 1e-6);
}

TEST(LabelTemplateFile, DebiansAvery5196IsTheBuiltInSheetWithinHalfAMillimetre) {
  std::vector<std::string> problems;
  const std::vector<LabelTemplate> sheets = readLabelTemplates(defaultLabelTemplateFolders(), problems);
  const LabelTemplate* sheet = findSheet(sheets, "Avery 5196");
  ASSERT_NE(sheet, nullptr) << "glabels-data is not installed";
  const std::vector<LabelRectangle> positions = sheetPositions(*sheet);
  ASSERT_EQ(positions.size(), 9u);
  for (int position = 1; position <= 9; ++position) {
    const pdf::testing::Rect builtIn = pdf::testing::avery5196(position);
    const LabelRectangle& read = positions[static_cast<std::size_t>(position - 1)];
    EXPECT_NEAR(read.x, builtIn.x * 72, 0.5 * mm) << position;
    EXPECT_NEAR(read.y, builtIn.y * 72, 0.5 * mm) << position;
    EXPECT_NEAR(read.width, builtIn.width * 72, 0.5 * mm) << position;
    EXPECT_NEAR(read.height, builtIn.height * 72, 0.5 * mm) << position;
  }
}

// libxml2 is loaded when templates are first read; one that cannot be is
// named, and nothing of it may be called.
TEST(LabelTemplateFile, XmlLibraryThatCannotBeLoadedIsNamed) {
  EXPECT_EQ(xmlLibrary().failure, "");
  const XmlLibrary missing = loadXmlLibrary("libcatlabel-no-such-xml.so.2");
  EXPECT_NE(missing.failure.find("libcatlabel-no-such-xml.so.2 cannot be loaded"), std::string::npos);
  EXPECT_EQ(missing.readFile, nullptr);
}

}  // namespace
}  // namespace catlabel::testing
