/*
 * Keeps the screen as a grid of character and attribute cells with a cursor, and builds printing,
 * rectangles, key waits and tick timing on it. Cell changes other than a full clear go through at,
 * which first draws whatever is kept back. writeLatest and drawLatestBox keep the newest text and
 * box until a frame is due, so output replaced in the meantime costs no drawing. The waits present
 * the buffer before they idle or sleep, so the user sees the current screen.
 */
#include "platform/console/console.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <initializer_list>

namespace catlabel {

namespace {

// playSound adds up the ticks to know how long an effect lasts: the rise from 300 to 750 takes
// ten.
struct Note {
  int frequency;
  int ticks;
};

// The ten sound effects, index 1..10.
const std::array<std::vector<Note>, 11> soundEffects = {{
    {},
    {{100, 5}},
    {{200, 5}},
    {{400, 5}},
    {{800, 5}},
    {{1600, 5}},
    {{659, 1}, {523, 1}, {659, 1}, {523, 1}},
    {{300, 1}, {350, 1}, {400, 1}, {450, 1}, {500, 1}, {550, 1}, {600, 1}, {650, 1}, {700, 1}, {750, 1}},
    {{1000, 1}, {1100, 1}, {1200, 1}, {1300, 1}, {1400, 1}, {1500, 1}, {1600, 1}, {1700, 1}},
    {{200, 1}, {400, 1}, {800, 1}, {1600, 1}, {3200, 1}, {6400, 1}},
    {{220, 1}, {330, 1}, {440, 1}, {660, 1}, {880, 1}, {1319, 1}, {1760, 1}},
}};

// Rows and columns count from 1. locate depends on these two to keep the cursor on the grid,
// whatever it is given.
int clampRow(int row) { return row < 1 ? 1 : (row > Console::rows ? Console::rows : row); }
int clampColumn(int column) { return column < 1 ? 1 : (column > Console::columns ? Console::columns : column); }

}  // namespace

Console::Console() : cells_(rows * columns) {}

// A value left out keeps the earlier colour, and the third is ignored. The foreground has five
// bits, the background three.
void Console::setColour(std::optional<int> foreground, std::optional<int> background, std::optional<int>) {
  if (foreground) foreground_ = *foreground & 31;
  if (background) background_ = *background & 7;
}

void Console::locate(std::optional<int> row, std::optional<int> column, std::optional<bool> visible,
                     std::optional<int> firstLine, std::optional<int> lastLine) {
  if (row) cursor_.row = clampRow(*row);
  if (column) cursor_.column = clampColumn(*column);
  if (visible) cursor_.visible = *visible;
  if (firstLine) cursor_.firstLine = *firstLine;
  if (lastLine) cursor_.lastLine = *lastLine;
}

// Foreground bit 16 moves to the top bit of the attribute and the background fills bits 4 to 6:
// foreground 30 on background 1 gives 128 + 14 + 16 = 158.
int Console::makeAttribute(int foreground, int background) {
  return ((foreground & 16) << 3) | (foreground & 15) | ((background & 7) << 4);
}

bool Console::inside(int row, int column) const {
  return row >= 1 && row <= rows && column >= 1 && column <= columns;
}

// Every change of a cell comes here: kept text is drawn first, so that the
// buffer goes through the same states as if it had been drawn at once.
Cell& Console::at(int row, int column) {
  drawLatest();
  // Nothing is checked here, so callers must stay on the grid. Cells lie row by row: row 2, column
  // 1 is index columns.
  return cells_[(row - 1) * columns + (column - 1)];
}

// Replaces text still pending, whatever place that was for. False means it was only kept; the next
// cell change or due frame draws it.
bool Console::writeLatest(int row, int column, std::string_view text, int attribute) {
  latest_.row = row;
  latest_.column = column;
  latest_.attribute = attribute;
  latest_.text.assign(text);
  latest_.pending = true;
  if (!frameDue()) return false;
  drawLatest();
  return true;
}

// The routine may run long after this call, or not at all when a newer box or a clear replaces it,
// so whatever it refers to must live on until then.
bool Console::drawLatestBox(std::function<void(Console&)> draw) {
  if (latestDrawing_) {
    // Covered by the new one, and so is the text kept after it.
    latestDrawing_ = nullptr;
    latest_.pending = false;
  }
  drawLatest();  // text kept before it goes first
  latestDrawing_ = std::move(draw);
  if (!frameDue()) return false;
  drawLatest();
  return true;
}

void Console::drawLatest() {
  // The routine below changes cells through at, which calls back here. The flag turns those inner
  // calls away, so the pending text waits until the box is complete.
  if (drawingKept_) return;
  if (latestDrawing_) {
    const std::function<void(Console&)> draw = std::move(latestDrawing_);
    latestDrawing_ = nullptr;
    drawingKept_ = true;
    // Lowers the flag even when the routine throws; left up, it would hold back all later kept
    // output.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{drawingKept_};
    draw(*this);
  }
  if (!latest_.pending) return;
  // Must be cleared before writeAttr, which comes back here through at and would otherwise draw
  // the same text without end.
  latest_.pending = false;
  const CursorState saved = cursor_;
  locate(latest_.row, latest_.column);
  writeAttr(latest_.text, latest_.attribute);
  locate(saved.row, saved.column);
}

const Cell& Console::cell(int row, int column) const { return cells_[(row - 1) * columns + (column - 1)]; }

void Console::scrollUp() {
  // From the top down, so that each row is copied before it is overwritten.
  for (int row = 1; row < rows; ++row)
    for (int column = 1; column <= columns; ++column) at(row, column) = at(row + 1, column);
  const Cell blank{' ', static_cast<std::uint8_t>(currentAttribute())};
  for (int column = 1; column <= columns; ++column) at(rows, column) = blank;
}

void Console::advanceLine() {
  cursor_.column = 1;
  if (cursor_.row == rows)
    scrollUp();
  else
    ++cursor_.row;
}

// The last column wraps at once, so a character in the bottom right cell scrolls the screen.
// Control codes are stored as characters, not obeyed.
void Console::putCharacter(std::uint8_t character) {
  at(cursor_.row, cursor_.column) = Cell{character, static_cast<std::uint8_t>(currentAttribute())};
  if (cursor_.column == columns)
    advanceLine();
  else
    ++cursor_.column;
}

// A text that ends exactly in the last column has already wrapped, so endOfLine then moves down a
// second line.
void Console::printText(std::string_view text, bool endOfLine) {
  for (char character : text) putCharacter(static_cast<std::uint8_t>(character));
  if (endOfLine) advanceLine();
}

void Console::printNumber(long long number, bool endOfLine) {
  // Negated as unsigned, because the lowest long long has no positive counterpart. The sign place
  // is a blank for positive numbers: 42 prints as " 42 " and -7 as "-7 ".
  const unsigned long long magnitude =
      number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
  std::string text(1, number < 0 ? '-' : ' ');
  text += std::to_string(magnitude);
  text += ' ';
  printText(text, endOfLine);
}

void Console::clearScreen() {
  const Cell blank{' ', static_cast<std::uint8_t>(currentAttribute())};
  latest_.pending = false;  // they would be cleared as soon as drawn
  latestDrawing_ = nullptr;
  for (Cell& cell : cells_) cell = blank;
  cursor_.row = 1;
  cursor_.column = 1;
}

// The cursor stays where it is. A negative attribute or 255 changes the characters and leaves the
// colours alone.
void Console::writeAttr(std::string_view text, int attribute) {
  // What does not fit the row is cut off.
  const int room = inside(cursor_.row, cursor_.column) ? columns - cursor_.column + 1 : 0;
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(room));
  // One call of at is enough: kept output is drawn before the first change, and count keeps the
  // pointer within the row.
  Cell* target = count == 0 ? nullptr : &at(cursor_.row, cursor_.column);
  const bool setsAttribute = attribute >= 0 && attribute != 255;
  for (std::size_t index = 0; index < count; ++index, ++target) {
    target->character = static_cast<std::uint8_t>(text[index]);
    if (setsAttribute) target->attribute = static_cast<std::uint8_t>(attribute);
  }
}

// Clips the rectangle to the grid, so callers may pass one that hangs over an edge; one with its
// sides reversed touches no cell.
void Console::forEachCell(int top, int left, int bottom, int right, void (*apply)(Cell&, int, char), int attribute,
                          char character) {
  const int first = std::max(left, 1), last = std::min(right, columns);
  for (int row = std::max(top, 1); row <= std::min(bottom, rows); ++row) {
    Cell* rowCells = &at(row, 1);
    for (int column = first; column <= last; ++column) apply(rowCells[column - 1], attribute, character);
  }
}

namespace {
bool keepsAttribute(int attribute) { return attribute < 0 || attribute == 255; }
void setCell(Cell& cell, int attribute, char character) {
  cell.character = static_cast<std::uint8_t>(character);
  if (!keepsAttribute(attribute)) cell.attribute = static_cast<std::uint8_t>(attribute);
}
void setAttribute(Cell& cell, int attribute, char) {
  if (!keepsAttribute(attribute)) cell.attribute = static_cast<std::uint8_t>(attribute);
}
}  // namespace

void Console::fillRect(int top, int left, int bottom, int right, int attribute, char character) {
  forEachCell(top, left, bottom, right, setCell, attribute, character);
}

void Console::clearRect(int top, int left, int bottom, int right, int attribute) {
  forEachCell(top, left, bottom, right, setCell, attribute, ' ');
}

void Console::paintRect(int top, int left, int bottom, int right, int attribute) {
  forEachCell(top, left, bottom, right, setAttribute, attribute, ' ');
}

SavedRect Console::saveRect(int top, int left, int bottom, int right) {
  drawLatest();  // what is kept belongs to what is saved, or a restore would take it back
  SavedRect saved{top, left, bottom, right, {}};
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      saved.cells.push_back(inside(row, column) ? cell(row, column) : Cell{});
  return saved;
}

// The index also advances over places off the grid, for which saveRect stored blank fillers;
// without that, a box hanging over the left edge would come back shifted.
void Console::restoreRect(const SavedRect& saved) {
  std::size_t index = 0;
  for (int row = saved.top; row <= saved.bottom; ++row)
    for (int column = saved.left; column <= saved.right; ++column, ++index)
      if (inside(row, column) && index < saved.cells.size()) at(row, column) = saved.cells[index];
}

// Reads the buffer as it stands, without drawing kept text first. Both columns must be on the
// grid.
std::string Console::rowText(int row, int fromColumn, int toColumn) const {
  std::string text;
  for (int column = fromColumn; column <= toColumn; ++column) text += static_cast<char>(cell(row, column).character);
  return text;
}

std::string Console::rowAttributes(int row, int fromColumn, int toColumn) const {
  std::string text;
  for (int column = fromColumn; column <= toColumn; ++column) text += static_cast<char>(cell(row, column).attribute);
  return text;
}

// Ctrl+C is the interrupt key of a Linux terminal: it means Esc everywhere,
// so it quits from the main screen, cancels a dialog and stops a listing.
std::optional<Key> Console::nextKey() {
  std::optional<Key> key = readKey();
  if (key && *key == keys::insert) insertOn_ = !insertOn_;
  if (key && *key == keys::ctrl('C')) key = keys::escape;
  return key;
}

// Insert switches a mode, so a press that is thrown away must still count, or insertOn_ would no
// longer match the keys pressed.
void Console::keyDiscarded(const Key& key) {
  if (key == keys::insert) insertOn_ = !insertOn_;
}

// Returns an empty key when none was typed.
Key Console::pollKey() {
  presentFrame();
  std::optional<Key> key = nextKey();
  if (!key) idle(0);
  return key.value_or(Key{});
}

void Console::awaitKey(double seconds) {
  pendingOutput_.flush();
  present();
  idle(seconds);
}

// The screen is shown before typed keys are dropped, so a key pressed earlier cannot answer a
// question the user had not yet seen.
int Console::waitKey() {
  pendingOutput_.flush();
  present();
  discardTypedAhead();
  return waitKeyKeepingTypedAhead();
}

void Console::discardKeysTypedSoFar() { discardTypedAhead(); }

int Console::waitKeyKeepingTypedAhead() {
  pendingOutput_.flush();
  present();
  for (;;) {
    if (std::optional<Key> key = nextKey()) {
      // A key of two bytes that starts with 0 comes back negative: 0, 72 gives -72. Other keys
      // give their first byte, 0 to 255.
      if (key->size() >= 2 && (*key)[0] == '\0') return -static_cast<std::uint8_t>((*key)[1]);
      return key->empty() ? 0 : static_cast<std::uint8_t>((*key)[0]);
    }
    idle(1.0);
    present();
  }
}

double Console::timeOfDay() {
  return std::floor(secondsSinceMidnight() * ticksPerSecond) / ticksPerSecond;
}

CalendarDate Console::systemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

long Console::currentTick() { return static_cast<long>(std::floor(secondsSinceMidnight() * ticksPerSecond)); }

// Counts tick boundaries, not full tick lengths: called at tick 100.4, a wait of 1 ends at 101,
// after 0.6 of a tick.
void Console::waitTicks(int ticks) {
  if (ticks <= 0) return;
  present();
  const long start = currentTick();
  for (;;) {
    const long now = currentTick();
    // Midnight wraps the tick count back: count that as the wait being over.
    if (now - start >= ticks || now < start) return;
    const double nextBoundary = static_cast<double>(start + ticks) / ticksPerSecond;
    // A hair past the boundary, so that rounding cannot leave the tick short.
    const double remaining = nextBoundary - secondsSinceMidnight();
    // The loop reads the clock again afterwards, so a sleep that ends early only leads to another
    // one.
    sleep(std::max(remaining, 0.0) + 1e-6);
  }
}

void Console::playSound(int effect) {
  if (effect < 1 || effect > 10) return;
  // Runs to the next tick boundary first, so that the wait after the bell covers whole ticks: five
  // for effect 1.
  waitTicks(1);
  ringBell(effect);
  int ticks = 0;
  for (const Note& note : soundEffects[effect]) ticks += note.ticks;
  waitTicks(ticks);
}

}  // namespace catlabel
