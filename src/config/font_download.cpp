#include "config/font_download.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "config/font_block.h"
#include "config/font_file.h"
#include "config/font_list.h"
#include "config/font_printer.h"
#include "config/number_entry.h"
#include "core/number_format.h"
#include "core/program.h"
#include "platform/io/io_error.h"
#include "screen/message_box.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr int panelTop = 7, panelLeft = 14, panelRight = 66;
constexpr int numberColumn = 15, descriptionColumn = 34, promptColumn = 23, messageColumn = 20;
constexpr std::size_t nameShown = descriptionColumn - numberColumn - 3;
constexpr std::size_t descriptionShown = panelRight - descriptionColumn;
constexpr std::size_t messageBlanks = 47;
constexpr int answerRightEdge = panelRight - 1;
constexpr std::string_view selectPrompt = "Select a Font to Download  [Quit]";

void drawPanel(Console& console, int recordCount) {
  console.setColour(grey, blue);
  console.clearScreen();
  raisedBox(console, {panelTop, panelLeft, recordCount + 9, panelRight});
  console.setColour(white, red);
}

void listRecords(Console& console, const std::vector<FontRecord>& records) {
  for (std::size_t index = 0; index < records.size(); ++index) {
    const int row = static_cast<int>(index) + 1 + 6;  // record i on row i + 6
    const std::string number = numberStyle(static_cast<long long>(index + 1));
    writeAt(console, row, numberColumn, number + records[index].fileName.substr(0, nameShown), onRed(white));
    writeAt(console, row, descriptionColumn, records[index].description.substr(0, descriptionShown), onRed(white));
  }
}

// The selection typed after the prompt: 0 (or nothing) to quit, a number
// beyond the list meaning its last record.
int askSelection(Console& console, int recordCount) {
  writeAt(console, recordCount + 8, promptColumn, selectPrompt, onRed(white));
  console.locate(recordCount + 8, promptColumn + static_cast<int>(selectPrompt.size()));
  console.setColour(white, red);
  return std::min(enterNumber(console, answerRightEdge, 0), recordCount);
}

bool sendFont(Program& program, const FontRecord& record, int selection, const std::string& fontPath) {
  if (record.nameTooLong) return false;
  const std::optional<std::string> data = readFontFile(program.disk, fontPath);
  if (!data) return false;
  try {
    sendFontToPrinter(program, printerReset, fontBlock(fontId(selection), *data));
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void showNotFound(Console& console, int recordCount, const std::string& fontPath) {
  const int row = recordCount + 6;
  writeAt(console, row, messageColumn, std::string(messageBlanks, ' '), onRed(yellow));
  writeAt(console, row, messageColumn, "File " + fontPath + " was not found", onRed(yellow));
  writeAt(console, row + 1, messageColumn, "See LASER DOWNLOAD section in documentation", onRed(yellow));
  writeAt(console, row + 2, messageColumn, continuePromptText, onRed(yellow));
  console.playSound(soundEffect::driveProblem);
  console.waitKey();
}

}  // namespace

void downloadFont(Program& program, std::string_view directory, std::string& fontPath) {
  Console& console = program.console;
  const std::optional<std::vector<FontRecord>> records =
      readFontList(program.disk, std::string(directory) + std::string(fontListFileName));
  if (!records) {
    fontPath = std::string(directory) + std::string(fontListFileName);
    drawPanel(console, 1);
    showNotFound(console, 1, fontPath);
    return;
  }
  const int count = static_cast<int>(records->size());
  drawPanel(console, count);
  listRecords(console, *records);
  const int selection = askSelection(console, count);
  if (selection == 0) return;
  const FontRecord& record = (*records)[static_cast<std::size_t>(selection - 1)];
  fontPath = std::string(directory) + record.fileName;
  if (!sendFont(program, record, selection, fontPath)) showNotFound(console, count, fontPath);
}

void downloadFontFromHomeDir(Program& program) {
  std::string fontPath;
  downloadFont(program, program.state.homeDir, fontPath);
}

}  // namespace catlabel
