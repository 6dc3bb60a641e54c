#include "output/scroll_back.h"

#include <algorithm>

#include "errors/colour_keeper.h"
#include "platform/console/console.h"
#include "platform/volume/short_names.h"
#include "screen/edit_field.h"
#include "screen/placed_text.h"

namespace catlabel {

namespace {

constexpr std::size_t rowWidth = Console::columns;
constexpr std::size_t memoryLimit = 4 * 1024 * 1024;
constexpr int viewRows = Console::rows - 1;  // the last row tells where the view is
constexpr int pageUp = 73, pageDown = 81;    // scan codes
const int statusAttribute = Console::makeAttribute(colour::black, colour::grey);

bool isKey(int key, int scanCode) { return key == -scanCode; }

// One row: its characters, then their attributes, drawn in runs of one
// attribute each.
void drawRow(Console& console, int row, const std::string& record) {
  std::size_t start = 0;
  while (start < rowWidth) {
    std::size_t end = start + 1;
    while (end < rowWidth && record[rowWidth + end] == record[rowWidth + start]) ++end;
    writeAt(console, row, static_cast<int>(start) + 1, std::string_view(record).substr(start, end - start),
            static_cast<unsigned char>(record[rowWidth + start]));
    start = end;
  }
}

std::string statusText(std::size_t top, std::size_t count, const std::string& note) {
  const std::size_t last = std::min(count, top + viewRows);
  std::string text = " Lines " + std::to_string(count == 0 ? 0 : top + 1) + "-" + std::to_string(last) + " of " +
                     std::to_string(count) + "   \x18\x19 PgUp PgDn Home End  / Find  n Next  Esc Leave";
  if (!note.empty()) text = " " + note + "  " + text;
  text.resize(rowWidth, ' ');
  return text;
}

class ScrollView {
 public:
  ScrollView(Console& console, const SpillingRecords& lines, std::string& searched)
      : console_(console), lines_(lines), searched_(searched), top_(lastTop()) {}

  // Until a key that moves nothing: the prompt's answer.
  int run(int key) {
    for (;;) {
      if (!act(key)) return key;
      draw();
      key = console_.waitKey();
    }
  }

 private:
  std::size_t lastTop() const { return lines_.size() > viewRows ? lines_.size() - viewRows : 0; }
  void moveTo(long long top) { top_ = static_cast<std::size_t>(std::clamp<long long>(top, 0, static_cast<long long>(lastTop()))); }

  bool act(int key) {
    if (!ScrollBack::opensView(key) && key != 'n' && key != 'N') return false;
    note_.clear();
    const long long top = static_cast<long long>(top_);
    if (isKey(key, scanCode::up)) moveTo(top - 1);
    if (isKey(key, scanCode::down)) moveTo(top + 1);
    if (isKey(key, pageUp)) moveTo(top - viewRows);
    if (isKey(key, pageDown)) moveTo(top + viewRows);
    if (isKey(key, scanCode::home)) moveTo(0);
    if (isKey(key, scanCode::end)) moveTo(static_cast<long long>(lastTop()));
    if (key == '/') askAndFind();
    if (key == 'n' || key == 'N') findNext();
    return true;
  }

  void askAndFind() {
    draw();
    constexpr std::string_view prompt = " Find: ";
    writeAt(console_, Console::rows, 1, std::string(rowWidth, ' '), statusAttribute);
    console_.setColour(colour::black, colour::grey);
    console_.locate(Console::rows, 1, true);
    console_.printText(prompt);
    std::string text;
    FieldOptions options;
    options.rightEdge = Console::columns - 1;
    editField(console_, text, options);
    console_.locate({}, {}, false);
    if (!text.empty()) searched_ = text;
    found_ = (top_ + lines_.size() - 1) % std::max<std::size_t>(lines_.size(), 1);  // from the top line on
    findNext();
  }

  // The next line below the top that holds the text, in any case; from the
  // start again after the last line.
  void findNext() {
    if (searched_.empty() || lines_.size() == 0) return;
    const std::string wanted = upperAscii(searched_);
    for (std::size_t step = 1; step <= lines_.size(); ++step) {
      const std::size_t index = (found_ + step) % lines_.size();
      if (upperAscii(lines_.at(index).substr(0, rowWidth)).find(wanted) == std::string::npos) continue;
      found_ = index;
      moveTo(static_cast<long long>(index));
      return;
    }
    note_ = "Not found: " + searched_;
    console_.playSound(soundEffect::refusedKey);
  }

  void draw() {
    for (int row = 1; row <= viewRows; ++row) {
      const std::size_t index = top_ + static_cast<std::size_t>(row - 1);
      if (index < lines_.size())
        drawRow(console_, row, lines_.at(index));
      else
        writeAt(console_, row, 1, std::string(rowWidth, ' '), Console::makeAttribute(colour::grey, colour::blue));
    }
    writeAt(console_, Console::rows, 1, statusText(top_, lines_.size(), note_), statusAttribute);
  }

  Console& console_;
  const SpillingRecords& lines_;
  std::string& searched_;
  std::size_t top_;
  std::size_t found_ = static_cast<std::size_t>(-1);
  std::string note_;
};

}  // namespace

ScrollBack::ScrollBack() : lines_(2 * rowWidth, memoryLimit) {}

void ScrollBack::keep(const Console& console, int row) {
  lines_.append(console.rowText(row) + console.rowAttributes(row));
}

bool ScrollBack::opensView(int key) {
  return key == '/' || isKey(key, scanCode::up) || isKey(key, scanCode::down) || isKey(key, pageUp) ||
         isKey(key, pageDown) || isKey(key, scanCode::home) || isKey(key, scanCode::end);
}

int ScrollBack::view(Console& console, int firstKey) {
  const ColourKeeper colours(console);
  const CursorState cursor = console.cursor();
  console.locate({}, {}, false);
  const int answer = ScrollView(console, lines_, searched_).run(firstKey);
  console.locate(cursor.row, cursor.column, cursor.visible);
  return answer;
}

}  // namespace catlabel
