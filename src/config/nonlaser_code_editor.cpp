#include "config/nonlaser_code_editor.h"

#include <array>
#include <string>
#include <vector>

#include "config/code_line.h"
#include "core/builtin_tables.h"
#include "core/code_strings.h"
#include "core/program.h"
#include "core/step_runner.h"
#include "screen/edit_field.h"
#include "screen/key_wait.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect panel{4, 19, 19, 60};
constexpr int textColumn = 21, codeColumn = 43, firstListRow = 6;
constexpr std::size_t codeTextShown = 17;
constexpr int promptRow = 17, promptColumn = 22, fieldRow = 18, fieldColumn = 24, fieldRightEdge = 60;
constexpr int ruleWidth = 38;

struct PlacedLine {
  int row;
  std::string text;
  int foreground;
};

std::vector<PlacedLine> screenLines() {
  std::vector<PlacedLine> lines = {{4, "        NONLASER PRINTER CODES", yellow}};
  for (int list = 0; list < 4; ++list)
    lines.push_back({firstListRow + list, std::to_string(list + 1) + " - " + std::string(builtin::codeListNames[list]), white});
  lines.insert(lines.end(), {{11, " 1 to 4 - Enter the Decimal Codes", yellow},
                             {12, "      D - Restore the Default Codes", yellow},
                             {13, "      R - Restore Before Entry Codes", yellow},
                             {14, "      C - Clear All Codes", yellow},
                             {15, "    F10 - Quit and Use these Codes", yellow}});
  return lines;
}

class NonLaserCodeEditor {
 public:
  explicit NonLaserCodeEditor(Program& program)
      : program_(program), codes_(program.settings.codes), beforeEntry_(codes_.codeLists) {}

  void run() {
    draw();
    for (;;) {
      const Key key = upperCaseKey(nextKey(program_.console));
      if (key == keys::escape || key == keys::f10) return;
      if (handle(key)) draw();
    }
  }

 private:
  // True when the key changed the lists.
  bool handle(const Key& key) {
    if (key == "D") {
      setDefaultCodeLists(codes_);
    } else if (key == "R") {
      codes_.codeLists = beforeEntry_;
    } else if (key == "C") {
      for (std::vector<int>& list : codes_.codeLists) list.clear();
    } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
      enterList(key[0] - '1');
    } else {
      return false;
    }
    rebuildCodeStrings(codes_);
    return true;
  }

  void enterList(int list) {
    Console& console = program_.console;
    writeAt(console, promptRow, promptColumn, "Enter the codes for " + std::string(builtin::codeListNames[list]), onRed(white));
    console.locate(fieldRow, fieldColumn);
    console.setColour(white, red);
    std::string typed = codes_.codeListText[list];
    FieldOptions options;
    options.rightEdge = fieldRightEdge;
    options.startWithText = true;
    editField(console, typed, options);
    codes_.codeLists[list] = parseCodeLine(program_, typed);
  }

  void draw() {
    Console& console = program_.console;
    console.setColour(grey, blue);
    console.clearScreen();
    console.locate({}, {}, false);
    raisedBox(console, panel);
    for (const PlacedLine& line : screenLines()) writeAt(console, line.row, textColumn, line.text, onRed(line.foreground));
    for (int row : {5, 10, 16}) panelRule(console, row, textColumn, ruleWidth);
    for (int list = 0; list < 4; ++list)
      writeAt(console, firstListRow + list, codeColumn, codes_.codeListText[list].substr(0, codeTextShown), onRed(white));
  }

  Program& program_;
  NonLaserCodes& codes_;
  const std::array<std::vector<int>, 4> beforeEntry_;
};

}  // namespace

void runNonLaserCodeEditor(Program& program) {
  runAtStep(program, Step::codeEditor, [&] { NonLaserCodeEditor(program).run(); });
}

}  // namespace catlabel
