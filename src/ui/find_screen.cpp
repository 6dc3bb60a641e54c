#include "ui/find_screen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/catalogue_choice.h"
#include "store/catalogue_search.h"
#include "core/program.h"
#include "platform/io/cp437.h"
#include "screen/key_wait.h"
#include "screen/placed_text.h"
#include "screen/raised_box.h"
#include "store/catalogue_opening.h"
#include "store/store_error.h"
#include "platform/io/utf8.h"

namespace catlabel {

namespace {

using namespace colour;

constexpr ScreenRect findPanel{3, 3, 23, 78};
constexpr int fieldRow = 5, firstHitRow = 7, lastHitRow = 20, countRow = 22;
constexpr int innerLeft = findPanel.left + 1;
constexpr std::size_t innerWidth = findPanel.right - findPanel.left - 1;
constexpr std::size_t fieldWidth = innerWidth - findPromptText.size() - 2;
constexpr int visibleHits = lastHitRow - firstHitRow + 1;
constexpr std::size_t numberWidth = 4, titleWidth = 16, sizeWidth = 11;
constexpr std::size_t pathWidth = innerWidth - numberWidth - titleWidth - sizeWidth - 5;

struct FindState {
  std::unique_ptr<CatalogueStore> store;
  std::string problem;  // the catalogue could not be opened or read
  std::string field;    // CP437, as typed
  std::vector<FoundEntry> hits;
  int top = 0;  // the first hit shown
};

std::string fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), ' ') + text;
}

// The folder, the archive that holds it and its name, as on the disk.
std::string hitPath(const StoredEntry& entry) {
  std::string path = entry.folder == "\\" ? std::string() : entry.folder;
  if (!entry.archive.empty()) path += "\\" + entry.archive;
  return screenTextOf(path + "\\" + entry.longName);
}

std::string hitLine(const FoundEntry& hit) {
  std::string path = hitPath(hit.entry);
  // A long path keeps its end, where the name is.
  if (path.size() > pathWidth) path = "\xAF" + path.substr(path.size() - pathWidth + 1);
  return " " + rightAligned(std::to_string(hit.diskNumber), numberWidth) + " " +
         fitted(screenTextOf(hit.diskTitle), titleWidth) + " " + fitted(path, pathWidth) + " " +
         rightAligned(std::to_string(hit.entry.size), sizeWidth) + " ";
}

void drawFrame(Console& console) {
  raisedBox(console, findPanel);
  writeAt(console, findPanel.top, 41 - static_cast<int>(findTitleText.size()) / 2, findTitleText, onRed(yellow));
  panelRule(console, findPanel.top + 1, innerLeft, static_cast<int>(innerWidth));
  writeAt(console, fieldRow, innerLeft + 1, findPromptText, onRed(white));
  panelRule(console, fieldRow + 1, innerLeft, static_cast<int>(innerWidth));
  panelRule(console, countRow - 1, innerLeft, static_cast<int>(innerWidth));
  writeAt(console, countRow, findPanel.right - static_cast<int>(findBackText.size()) - 1, findBackText, onRed(yellow));
}

std::string countText(const FindState& state) {
  if (!state.problem.empty()) return "The catalogue cannot be read";
  if (state.field.empty()) return {};
  if (state.hits.size() > findHitLimit) return "More than " + std::to_string(findHitLimit) + " files found";
  return std::to_string(state.hits.size()) + (state.hits.size() == 1 ? " file found" : " files found");
}

// The problem's text over the hit rows, in lines of the panel's width.
void drawProblem(Console& console, const std::string& problem) {
  const std::string text = screenTextOf(problem);
  for (int row = firstHitRow; row <= lastHitRow; ++row) {
    const std::size_t from = static_cast<std::size_t>(row - firstHitRow) * (innerWidth - 2);
    if (from >= text.size()) break;
    writeAt(console, row, innerLeft + 1, text.substr(from, innerWidth - 2), onRed(yellow));
  }
}

void drawHits(Console& console, const FindState& state) {
  console.clearRect(firstHitRow, innerLeft, lastHitRow, findPanel.right - 1, onRed(white));
  console.clearRect(countRow, innerLeft, countRow, findPanel.right - static_cast<int>(findBackText.size()) - 2,
                    onRed(white));
  writeAt(console, countRow, innerLeft + 1, countText(state), onRed(white));
  if (!state.problem.empty()) return drawProblem(console, state.problem);
  if (state.field.empty()) return writeAt(console, firstHitRow, innerLeft + 1, findHintText, onRed(white));
  if (state.hits.empty()) return writeAt(console, firstHitRow, innerLeft + 1, noHitsText, onRed(white));
  const int shown = std::min<int>(visibleHits, static_cast<int>(std::min(state.hits.size(), findHitLimit)) - state.top);
  for (int line = 0; line < shown; ++line)
    writeAt(console, firstHitRow + line, innerLeft, hitLine(state.hits[static_cast<std::size_t>(state.top + line)]),
            onRed(white));
}

void drawField(Console& console, const FindState& state) {
  const int column = innerLeft + 1 + static_cast<int>(findPromptText.size());
  const std::string shown = state.field.size() > fieldWidth ? state.field.substr(state.field.size() - fieldWidth) : state.field;
  writeAt(console, fieldRow, column, fitted(shown, fieldWidth), Console::makeAttribute(yellow, blue));
  console.locate(fieldRow, column + static_cast<int>(shown.size()), true);
}

void search(FindState& state) {
  state.top = 0;
  state.hits.clear();
  if (!state.store || state.field.empty()) return;
  try {
    state.hits = findEntries(*state.store, cp437ToUtf8(state.field), findHitLimit + 1);
  } catch (const StoreError& error) {
    state.problem = error.what();
  }
}

void scroll(FindState& state, int lines) {
  const int count = static_cast<int>(std::min(state.hits.size(), findHitLimit));
  state.top = std::clamp(state.top + lines, 0, std::max(0, count - visibleHits));
}

// What a key did: changed the field, scrolled the hits, or asked to go back.
enum class KeyEffect { fieldChanged, scrolled, back, ignored };

KeyEffect applyKey(FindState& state, const Key& key) {
  if (key == keys::escape) return KeyEffect::back;
  if (key == keys::backspace) {
    if (state.field.empty()) return KeyEffect::ignored;
    state.field.pop_back();
    return KeyEffect::fieldChanged;
  }
  if (key == keys::up || key == keys::down) {
    scroll(state, key == keys::up ? -1 : 1);
    return KeyEffect::scrolled;
  }
  if (key == keys::home || key == keys::end) {
    scroll(state, key == keys::home ? -static_cast<int>(findHitLimit) : static_cast<int>(findHitLimit));
    return KeyEffect::scrolled;
  }
  const bool printable = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127;
  if (!printable || state.field.size() >= fieldWidth * 2) return KeyEffect::ignored;
  state.field += key;
  return KeyEffect::fieldChanged;
}

void openStore(Program& program, FindState& state) {
  try {
    state.store = openCatalogue(catalogueDatabasePath(program));
  } catch (const StoreError& error) {
    state.problem = error.what();
  }
}

}  // namespace

std::string screenTextOf(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Decode(utf8, code);
    const std::optional<std::uint8_t> byte = length == 0 ? std::nullopt : unicodeToCp437(code);
    text += byte ? static_cast<char>(*byte) : '_';
    utf8.remove_prefix(length == 0 ? 1 : length);
  }
  return text;
}

// Keys typed ahead are all taken before the next search, so that a quick
// typist waits for one search, not one per key.
void runFindScreen(Program& program) {
  Console& console = program.console;
  const SavedRect screen = console.saveRect(1, 1, Console::rows, Console::columns);
  const CursorState cursor = console.cursor();
  FindState state;
  openStore(program, state);
  drawFrame(console);
  drawField(console, state);
  drawHits(console, state);
  for (Key key = nextKey(console);; key = nextKey(console)) {
    bool changed = false;
    for (; !key.empty(); key = console.pollKey()) {
      const KeyEffect effect = applyKey(state, key);
      if (effect == KeyEffect::back) {
        console.locate(cursor.row, cursor.column, cursor.visible, cursor.firstLine, cursor.lastLine);
        console.restoreRect(screen);
        return;
      }
      changed = changed || effect == KeyEffect::fieldChanged;
    }
    if (changed) search(state);
    drawField(console, state);
    drawHits(console, state);
  }
}

}  // namespace catlabel
