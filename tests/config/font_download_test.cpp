// The font download: CATLABEL.FNT, the font file within its limits, the
// printer block byte for byte, and the screen with its one message.
#include "config/font_download.h"

#include <gtest/gtest.h>

#include "catalog/heap_peak.h"
#include "config/config_fixture.h"
#include "config/font_block.h"
#include "config/font_file.h"
#include "config/font_list.h"
#include "platform/io/io_error.h"

namespace catlabel {
namespace {

using namespace catlabel::configtest;

struct FontRun : UiFixture {
  std::string fontPath;
  void writeList(const std::string& text) { writeHostFile(driveA / "CATLABEL.FNT", text); }
  // The answer to the prompt; a message then waits for one more key.
  void run(std::string_view typed, bool message) {
    console.scriptText(typed);
    console.script(keys::enter);
    if (message) console.script(Key("k"));
    downloadFont(program, "A:\\", fontPath);
  }
};

std::string listOf(int records) {
  std::string text;
  for (int n = 1; n <= records; ++n) text += "FONT" + std::to_string(n) + ".SFP,Font number " + std::to_string(n) + "\r\n";
  return text;
}

TEST(FontBlock, TwoSelectionsByteForByte) {
  EXPECT_EQ(fontId(1), "71");
  EXPECT_EQ(fontId(9), "79");
  EXPECT_EQ(fontId(10), "70");
  const std::string data = std::string("\x1B)s64W", 6) + std::string("\x00\x01\xFF", 3);
  EXPECT_EQ(fontBlock(fontId(3), data), "\x1B*c73D" + data + "\x1B*c73D\x1B*c5F\x1B(73X");
  EXPECT_EQ(fontBlock(fontId(10), data), "\x1B*c70D" + data + "\x1B*c70D\x1B*c5F\x1B(70X");
  EXPECT_EQ(fontBlock(fontId(10), "").size(), fontCommandBytes);
  EXPECT_EQ(fontBlock(fontId(10), std::string(maxFontFileBytes, 'x')).size(), maxPrinterBlock);
  EXPECT_EQ(printerReset, "\x1B" "E\r\n");
}

TEST(FontFile, OnlyFilesThatFitOnePrinterBlock) {
  UiFixture f;
  struct Case {
    std::size_t size;
    bool taken;
  };
  for (const Case& c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{maxFontFileBytes, true},
                        Case{maxFontFileBytes + 1, false}, Case{1 << 20, false}}) {
    std::string bytes(c.size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    writeHostFile(f.driveA / "F.SFP", bytes);
    const std::optional<std::string> read = readFontFile(f.disk, "A:\\F.SFP");
    EXPECT_EQ(read.has_value(), c.taken) << c.size;
    if (read) {
      EXPECT_EQ(*read, bytes);
    }
  }
  EXPECT_FALSE(readFontFile(f.disk, "A:\\MISSING.SFP"));
  EXPECT_FALSE(readFontFile(f.disk, "Q:\\F.SFP"));
}

TEST(FontList, RecordsAsTheFileHoldsThem) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> records;  // none: the list counts as missing
  };
  const std::vector<Case> cases = {
      {"A.SFP,Courier 12\r\nB.SFP, Line printer\r\n", {{"A.SFP", "Courier 12"}, {"B.SFP", " Line printer"}}},
      // A name that ends its line takes the next line as its description.
      {"A.SFP\r\nCourier, bold\r\nB.SFP,x\r\n", {{"A.SFP", "Courier, bold"}, {"B.SFP", "x"}}},
      {"\"SOFT,1.SFP\",Quoted\r\n", {{"SOFT,1.SFP", "Quoted"}}},
      {"A.SFP,last line without its end", {{"A.SFP", "last line without its end"}}},
      // The end of the file in the middle of a record drops that record.
      {"A.SFP,one\r\nB.SFP\r\n", {{"A.SFP", "one"}}},
      {"A.SFP,one\r\n\r\n\r\n", {{"A.SFP", "one"}}},
      {listOf(12), {}},
      {"", {}},
      {"\r\n  \r\n", {}},
      {"ONLY.SFP\r\n", {}},
  };
  for (const Case& c : cases) {
    UiFixture f;
    writeHostFile(f.driveA / "CATLABEL.FNT", c.text);
    const auto records = readFontList(f.disk, "A:\\CATLABEL.FNT");
    if (c.text.rfind("FONT1", 0) == 0) {
      ASSERT_TRUE(records);
      ASSERT_EQ(records->size(), 10u) << "ten at most";
      EXPECT_EQ(records->back().fileName, "FONT10.SFP");
      continue;
    }
    if (c.records.empty()) {
      EXPECT_FALSE(records) << c.text;
      continue;
    }
    ASSERT_TRUE(records) << c.text;
    std::vector<std::pair<std::string, std::string>> read;
    for (const FontRecord& record : *records) read.emplace_back(record.fileName, record.description);
    EXPECT_EQ(read, c.records) << c.text;
  }
  UiFixture f;
  EXPECT_FALSE(readFontList(f.disk, "A:\\CATLABEL.FNT")) << "no list at all";
}

TEST(FontList, AHugeLineCostsNoMemoryAndAnOverlongNameNamesNoFile) {
  UiFixture f;
  const std::string hugeName(2 << 20, 'N');
  writeHostFile(f.driveA / "CATLABEL.FNT", hugeName + "," + std::string(2 << 20, 'd') + "\r\nB.SFP,b\r\n");
  testing::resetHeapPeak();
  const auto records = readFontList(f.disk, "A:\\CATLABEL.FNT");
  EXPECT_LT(testing::heapPeakSinceReset(), 1u << 20);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_TRUE((*records)[0].nameTooLong);
  EXPECT_EQ((*records)[0].description.size(), maxFontDescriptionLength);
  EXPECT_FALSE((*records)[1].nameTooLong);
}

TEST(FontDownload, TheListAndThePrompt) {
  FontRun f;
  f.writeList(listOf(4));
  EXPECT_THROW(
      {
        f.console.scriptText("3");
        downloadFont(f.program, "A:\\", f.fontPath);
      },
      ScriptExhausted);
  EXPECT_EQ(f.row(6, 14, 66), lowerHalfBlocks(53));
  EXPECT_EQ(f.row(7, 15, 46), " 1 FONT1.SFP       Font number 1");
  EXPECT_EQ(f.row(10, 15, 46), " 4 FONT4.SFP       Font number 4");
  EXPECT_EQ(f.attr(7, 15), whiteOnRed);
  EXPECT_EQ(f.row(12, 23, 58), "Select a Font to Download  [Quit]? 3");
  EXPECT_EQ(f.attr(13, 66), greyOnRed) << "the box ends on row 13";
  EXPECT_EQ(f.attr(14, 30), greyOnBlack) << "its shadow";
}

TEST(FontDownload, TheSelectionAndItsFileAndEveryFailureEndInOneMessage) {
  struct Case {
    int records;
    const char* typed;
    const char* fontPath;  // empty: nothing was tried
    std::vector<int> sounds;
    bool printerFails = false;
  };
  // Only FONT2.SFP is there; the others are not found.
  const std::vector<Case> cases = {
      {4, "15", "A:\\FONT4.SFP", {7}},  // above the list: its last record
      {4, "2", "A:\\FONT2.SFP", {}},    // sent, no message
      {4, "2", "A:\\FONT2.SFP", {7}, true},
      {12, "10", "A:\\FONT10.SFP", {7}},
      {4, "0", "", {}},
      {4, "", "", {}},
      {4, "-1\r0", "", {2}},  // refused, asked again
      {4, "two\r1", "A:\\FONT1.SFP", {2, 7}},
  };
  const std::string font(100, 'f');
  for (const Case& c : cases) {
    FontRun f;
    f.writeList(listOf(c.records));
    writeHostFile(f.driveA / "FONT2.SFP", font);
    if (c.printerFails) f.printer.failWrites(errorCode::deviceUnavailable);
    const bool message = !c.sounds.empty() && c.sounds.back() == 7;
    f.run(c.typed, message);
    EXPECT_EQ(f.fontPath, c.fontPath) << c.typed;
    EXPECT_EQ(f.console.sounds(), c.sounds) << c.typed;
    EXPECT_EQ(f.console.keysLeft(), 0u) << c.typed;
    if (!*c.fontPath) continue;
    if (!message) {
      // The reset, then the block in the same job.
      EXPECT_EQ(f.printer.jobs(), std::vector<std::string>{std::string(printerReset) + fontBlock("72", font)});
      // A laser printer's job whatever the Output Device (NonLaser here).
      EXPECT_EQ(f.printer.jobLanguages(), std::vector<PrinterLanguage>{PrinterLanguage::pcl});
      continue;
    }
    EXPECT_TRUE(f.printer.jobs().empty()) << c.typed;
    const int count = std::min(c.records, 10);
    const std::string text = std::string("File ") + c.fontPath + " was not found";
    EXPECT_EQ(f.row(count + 6, 20, 19 + static_cast<int>(text.size())), text) << c.typed;
    EXPECT_EQ(f.attr(count + 6, 20), yellowOnRed);
    EXPECT_EQ(f.row(count + 6, 20 + static_cast<int>(text.size()), 66), std::string(47 - text.size(), ' '));
    EXPECT_EQ(f.row(count + 7, 20, 62), "See LASER DOWNLOAD section in documentation");
    EXPECT_EQ(f.row(count + 8, 20, 44), "Press any key to continue");
  }
}

TEST(FontDownload, AMissingListNamesItselfInTheMessage) {
  FontRun f;
  f.console.script(Key("k"));
  downloadFont(f.program, "A:\\", f.fontPath);
  EXPECT_EQ(f.fontPath, "A:\\CATLABEL.FNT");
  EXPECT_EQ(f.row(7, 20, 53), "File A:\\CATLABEL.FNT was not found");
  EXPECT_EQ(f.row(9, 20, 44), "Press any key to continue");
  EXPECT_EQ(f.attr(10, 66), greyOnRed) << "the box of one record ends on row 10";
  EXPECT_EQ(f.attr(11, 30), greyOnBlack);
  EXPECT_EQ(f.console.sounds(), std::vector<int>{7});
}

}  // namespace
}  // namespace catlabel
