#include "config/configuration_menu.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/font_download.h"
#include "config/format_menu.h"
#include "config/laser_command_editor.h"
#include "config/nonlaser_code_editor.h"
#include "config/number_entry.h"
#include "core/builtin_tables.h"
#include "core/date_format.h"
#include "core/number_format.h"
#include "core/program.h"
#include "core/settings_fields.h"
#include "core/step_runner.h"
#include "screen/key_wait.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect panel{4, 22, 20, 58};
constexpr int itemColumn = 24, firstItemRow = 6;

enum class ItemAction { openScreen, stepDateFormat, toggle, enterNumber };

struct MenuItem {
  char key;
  int functionKey;  // 0: none
  std::string_view label;
  ItemAction action;
  std::string_view field;  // the settings field of a toggle or the number
  void (*screen)(Program&);
};

// Rows 6 to 17 in this order. The labels are padded so that a value starts
// in column 48 (the date format) or 54 (the others).
const std::vector<MenuItem> menuItems = {
    {'1', scanCode::f5, "1 - NonLaser Printer Codes    F5", ItemAction::openScreen, "", runNonLaserCodeEditor},
    {'2', scanCode::f6, "2 - Laser Commands            F6", ItemAction::openScreen, "", runLaserCommandEditor},
    {'3', scanCode::f7, "3 - Form/Printer Sizes        F7", ItemAction::openScreen, "", runFormatMenu},
    {'4', 0, "4 - Date Format         ", ItemAction::stepDateFormat, "dateFormat", nullptr},
    {'5', scanCode::f3, "5 - Download a Font           F3", ItemAction::openScreen, "", downloadFontFromHomeDir},
    {'6', 0, "6 - Print Total Space at TOP  ", ItemAction::toggle, "totalSpaceAtTop", nullptr},
    {'7', 0, "7 - Print Date-Time at TOP    ", ItemAction::toggle, "dateTimeAtTop", nullptr},
    {'8', 0, "8 - Print Date-Time at BOTTOM ", ItemAction::toggle, "dateTimeAtBottom", nullptr},
    {'9', 0, "9 - Lines to skip at label gap", ItemAction::enterNumber, "labelGapSkipLines", nullptr},
    {'A', 0, "A - Line under Title & Label  ", ItemAction::toggle, "titleUnderline", nullptr},
    {'B', 0, "B - A Blank Line at the Top   ", ItemAction::toggle, "blankLineAtTop", nullptr},
    {'C', 0, "C - Print File Names          ", ItemAction::toggle, "printFileNames", nullptr},
};

const MenuItem* findItem(const Key& key) {
  for (const MenuItem& item : menuItems) {
    if (key.size() == 1 && key[0] == item.key) return &item;
    if (item.functionKey != 0 && key == keys::extended(item.functionKey)) return &item;
  }
  return nullptr;
}

class ConfigurationMenu {
 public:
  explicit ConfigurationMenu(Program& program) : program_(program), console_(program.console) {}

  void run() {
    drawMenu();
    for (;;) {
      const Key key = upperCaseKey(nextKey(console_));
      const MenuItem* item = findItem(key);
      if (!item) return;  // Enter, Esc, F10, Q and every other key close it
      switch (item->action) {
        case ItemAction::openScreen: item->screen(program_); return;
        case ItemAction::stepDateFormat: stepDateFormat(); break;
        case ItemAction::toggle: toggle(*item); break;
        case ItemAction::enterNumber: enterLinesToSkip(*item); break;
      }
    }
  }

 private:
  void drawMenu() {
    console_.setColour(white, blue);
    console_.clearScreen();
    console_.locate({}, {}, false);
    raisedBox(console_, panel);
    writeAt(console_, 4, 34, "CONFIGURATION", onRed(yellow));
    panelRule(console_, 5, itemColumn, 33);
    drawItems();
  }

  void drawItems() {
    CatalogSettings& settings = program_.settings;
    for (std::size_t index = 0; index < menuItems.size(); ++index) {
      const MenuItem& item = menuItems[index];
      const int row = firstItemRow + static_cast<int>(index);
      writeAt(console_, row, itemColumn, item.label, onRed(white));
      const int valueColumn = itemColumn + static_cast<int>(item.label.size());
      if (item.action == ItemAction::stepDateFormat)
        writeAt(console_, row, valueColumn, builtin::dateFormats[static_cast<std::size_t>(dateFormatIndex())].shown, onRed(yellow));
      else if (item.action == ItemAction::toggle)
        writeAt(console_, row, valueColumn, builtin::yesNoText[optionIsYes(settings, item.field) ? 0 : 1], onRed(white));
      else if (item.action == ItemAction::enterNumber)
        writeAt(console_, row, valueColumn, numberStyle(fieldNumber(settings, settingsField(item.field))), onRed(white));
    }
    writeAt(console_, 19, 33, "Select [Quit]? ", onRed(yellow));
  }

  int dateFormatIndex() const {
    const int format = program_.settings.dateFormat;
    return format >= 0 && format < builtin::dateFormatCount ? format : 0;
  }

  void stepDateFormat() {
    setDateFormat(program_.settings, (dateFormatIndex() + 1) % builtin::dateFormatCount);
    drawItems();
  }

  void toggle(const MenuItem& item) {
    flipOption(program_.settings, item.field);
    drawItems();
  }

  // The label and five blanks wipe the old number; the answer is typed where
  // the number stood.
  void enterLinesToSkip(const MenuItem& item) {
    const int row = firstItemRow + static_cast<int>(&item - menuItems.data());
    writeAt(console_, row, itemColumn, std::string(item.label) + "     ", onRed(white));
    console_.locate(row, itemColumn + static_cast<int>(item.label.size()));
    console_.setColour(white, red);
    const int lines = enterNumber(console_);
    setFieldNumber(program_.settings, settingsField(item.field), lines < 0 ? 0 : lines);
    drawMenu();
  }

  Program& program_;
  Console& console_;
};

}  // namespace

void runConfigurationMenu(Program& program) {
  runAtStep(program, Step::configurationScreens, [&] { ConfigurationMenu(program).run(); });
}

}  // namespace catlabel
