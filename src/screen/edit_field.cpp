#include "screen/edit_field.h"

#include <algorithm>
#include <optional>

#include "platform/volume/short_names.h"
#include "screen/credits_box.h"

namespace catlabel {

namespace {

constexpr char escapeCharacter = keyCode::escape;

// The string index of a text position counted from 1.
std::size_t index(int position) { return static_cast<std::size_t>(position > 1 ? position - 1 : 0); }

bool isLaserKey(int code) {
  using namespace scanCode;
  return (code >= f1 && code <= f10) || code == up || code == down || code == f11 || code == f12 || code == ctrlLeft ||
         code == ctrlRight || code == altLeft || code == altRight;
}

class FieldEditor {
 public:
  FieldEditor(Console& console, std::string& text, const FieldOptions& options)
      : console_(console), options_(options), text_(text) {}

  FieldEnd run() {
    start();
    while (!end_) handle(waitForKey());
    return *end_;
  }

 private:
  bool laserMode() const { return static_cast<bool>(options_.laserCommandKey); }
  int length() const { return static_cast<int>(text_.size()); }
  int windowStart() const { return fieldStart_ - 1; }
  int cursorColumn() const { return windowStart() - scroll_ + pos_; }

  void start() {
    if (!laserMode()) console_.printText("? ");
    fieldStart_ = console_.cursorColumn();
    row_ = console_.cursorRow();
    pos_ = 1;
    scroll_ = 0;
    showInsertIndicator();
    if (options_.startWithText || laserMode()) {
      pos_ = length() + 1;
      display();
    } else {
      text_.clear();
    }
  }

  void showInsertIndicator() {
    const int row = console_.cursorRow(), column = console_.cursorColumn();
    console_.locate(25, 71);
    console_.writeAttr(console_.insertState() ? "Insert" : "      ", Console::makeAttribute(colour::white, colour::blue));
    console_.locate(row, column);
  }

  Key waitForKey() {
    for (;;) {
      // The shape is set on every poll so that it follows the toggle at once.
      const int firstLine = console_.insertState() ? 4 : 7;
      console_.locate(row_, cursorColumn(), true, firstLine, 7);
      Key key = console_.pollKey();
      if (!key.empty()) return key;
      console_.awaitKey(0.25);
    }
  }

  void handle(const Key& key) {
    if (key.size() >= 2 && key[0] == '\0')
      handleExtended(static_cast<unsigned char>(key[1]));
    else
      handleOrdinary(static_cast<unsigned char>(key[0]));
  }

  void handleOrdinary(unsigned char code) {
    if (code == '\r') {
      if (laserMode())
        laserKey(scanCode::down);
      else
        end_ = FieldEnd::enter;
    } else if (code == '\b') {
      backspace();
    } else if (code == keyCode::escape) {
      escape();
    } else if (code >= 32) {
      type(static_cast<char>(code));
    }
  }

  void handleExtended(int code) {
    if (laserMode() && isLaserKey(code)) return laserKey(code);
    switch (code) {
      case scanCode::altU:
        text_ = upperAscii(text_);
        return display();
      case scanCode::del:
        if (pos_ <= length()) {
          text_.erase(index(pos_), 1);
          display();
        }
        return;
      case scanCode::left:
        if (pos_ == 1) return console_.playSound(soundEffect::refusedKey);
        --pos_;
        return display();
      case scanCode::right:
        if (pos_ > length()) return type(' ');
        ++pos_;
        return display();
      case scanCode::up:
      case scanCode::down:
        if (options_.startWithText) end_ = code == scanCode::up ? FieldEnd::up : FieldEnd::down;
        return;
      case scanCode::home:
        pos_ = 1;
        return display();
      case scanCode::end:
        pos_ = length() + 1;
        return display();
      case scanCode::insert:
        showInsertIndicator();
        if (!laserMode()) console_.setColour(std::nullopt, colour::red);
        return;
      default:
        return;
    }
  }

  void laserKey(int code) {
    std::string laserBefore = text_;
    const int answer = options_.laserCommandKey(code, laserBefore);
    // A key that switches the command line leaves the cursor on the new line.
    row_ = console_.cursorRow();
    text_ = laserBefore;
    if (length() < pos_) pos_ = 1;
    if (answer == laserEditorDone) {
      end_ = FieldEnd::laserDone;
      return;
    }
    display();
  }

  void backspace() {
    if (pos_ == 1) return console_.playSound(soundEffect::refusedKey);
    text_.erase(index(pos_ - 1), 1);
    --pos_;
    display();
  }

  void escape() {
    if (options_.escapeEnds) {
      text_.assign(1, escapeCharacter);
      end_ = FieldEnd::escape;
    } else if (laserMode()) {
      type(escapeCharacter);
    } else {
      console_.locate(row_, fieldStart_);
      console_.writeAttr(std::string(std::max(0, options_.rightEdge - fieldStart_), ' '),
                         console_.currentAttribute());
      text_.clear();
      pos_ = 1;
      display();
    }
  }

  void type(char c) {
    if (c == '"' && options_.refuseDoubleQuote) return console_.playSound(soundEffect::refusedKey);
    if (pos_ > length())
      text_ += c;
    else if (console_.insertState())
      text_.insert(index(pos_), 1, c);
    else
      text_[index(pos_)] = c;
    ++pos_;
    if (text_ == "~" && options_.creditsOnTilde) {
      showCreditsBox(console_);
      text_.clear();
      pos_ = 1;
    }
    display();
  }

  void scrollWindow() {
    const int s = windowStart(), e = options_.rightEdge;
    const int col = cursorColumn();
    if (scroll_ == 0) {
      if (col > e) scroll_ += col - e;
    } else if (col <= s) {
      scroll_ -= s - col + 1;
    } else if (col > e) {
      scroll_ += col - e;
    } else if (s - scroll_ + length() < e - 1) {
      // Pull the text back so that its end meets the window's last column.
      const int d = e - length() + scroll_ - s - 1;
      scroll_ = scroll_ <= d ? 0 : scroll_ - d;
    }
  }

  void display() {
    scrollWindow();
    const int width = std::max(0, options_.rightEdge - fieldStart_);
    std::string shown = scroll_ < length() ? text_.substr(scroll_) : std::string();
    shown.resize(width, ' ');
    console_.locate(row_, fieldStart_);
    console_.writeAttr(shown, console_.currentAttribute());
    if (text_.size() >= fieldMaxLength) end_ = FieldEnd::full;
  }

  Console& console_;
  const FieldOptions& options_;
  std::string& text_;
  int fieldStart_ = 1;
  int row_ = 1;
  int pos_ = 1;
  int scroll_ = 0;
  std::optional<FieldEnd> end_;
};

}  // namespace

FieldEnd editField(Console& console, std::string& text, const FieldOptions& options) {
  return FieldEditor(console, text, options).run();
}

}  // namespace catlabel
