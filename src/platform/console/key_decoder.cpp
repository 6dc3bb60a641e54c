/*
 * Runs a state machine over input codes and queues the finished key texts in ready_, from which
 * next hands them out in order. Bytes go to the handler of the current state, while terminal key
 * codes are looked up in terminalKeys_. Esc and a UTF-8 lead byte leave the ground state and stamp
 * escapeTime_; the bytes after them finish a key or drop the partial one. Since Esc alone looks
 * like the start of a sequence, the caller must also call flush as time passes, on the same clock
 * as the times given to feed.
 */
#include "platform/console/key_decoder.h"

#include <array>
#include <cstring>

#include "platform/io/cp437.h"

namespace catlabel {

namespace {

constexpr unsigned char escCode = keyCode::escape;
constexpr unsigned char deleteCode = 127;  // what most terminals send for Backspace

// The PC keyboard's Alt scan codes, row by row.
int altLetterScanCode(char upper) {
  // The scan codes run without gaps along a row, so a letter's place is added to its row's first
  // code: S is second in its row, 30 + 1 = 31.
  static constexpr const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr int firstCodes[] = {scanCode::altQ, scanCode::altA, scanCode::altZ};
  for (int row = 0; row < 3; ++row)
    if (const char* found = std::strchr(rows[row], upper); found && upper != '\0')
      return firstCodes[row] + static_cast<int>(found - rows[row]);
  return 0;
}

// Modifier bits of an xterm-style parameter (2 shift, 3 alt, 5 ctrl, ...).
struct Modifiers {
  bool alt = false;
  bool ctrl = false;
};

// The parameter is one more than its bits: 5 gives 4, which is Ctrl, and 3 gives 2, which is Alt.
// A missing parameter arrives as 0 and means no modifier.
Modifiers modifiersOf(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 2) != 0, (bits & 4) != 0};
}

// Scan codes of the cursor block: plain, with Ctrl, with Alt.
struct CursorKey {
  char final;
  int plain, ctrl, alt;
};
constexpr std::array<CursorKey, 6> cursorKeys = {{
    {'A', scanCode::up, scanCode::ctrlUp, scanCode::altUp},
    {'B', scanCode::down, scanCode::ctrlDown, scanCode::altDown},
    {'C', scanCode::right, scanCode::ctrlRight, scanCode::altRight},
    {'D', scanCode::left, scanCode::ctrlLeft, scanCode::altLeft},
    {'H', scanCode::home, scanCode::ctrlHome, scanCode::altHome},
    {'F', scanCode::end, scanCode::ctrlEnd, scanCode::altEnd},
}};

// With both modifiers held Ctrl wins, as a key text has room for one scan code.
Key cursorKey(const CursorKey& key, Modifiers modifiers) {
  if (modifiers.ctrl) return keys::extended(key.ctrl);
  if (modifiers.alt) return keys::extended(key.alt);
  return keys::extended(key.plain);
}

// The "ESC [ n ~" keys of VT220-style terminals.
int tildeScanCode(int number) {
  switch (number) {
    case 1: case 7: return scanCode::home;
    case 2: return scanCode::insert;
    case 3: return scanCode::del;
    case 4: case 8: return scanCode::end;
    case 5: return scanCode::pageUp;
    case 6: return scanCode::pageDown;
    // The numbers skip 16, so F1 to F5 and F6 to F10 count from separate bases: 15 gives 63 and 17
    // gives 64.
    case 11: case 12: case 13: case 14: case 15: return scanCode::f1 + number - 11;
    case 17: case 18: case 19: case 20: case 21: return scanCode::f6 + number - 17;
    case 23: return scanCode::f11;
    case 24: return scanCode::f12;
    default: return 0;
  }
}

// SS3 keys: F1..F4, the cursor block, keypad Enter.
std::optional<Key> ss3Key(unsigned char final) {
  switch (final) {
    case 'P': return keys::extended(scanCode::f1);
    case 'Q': return keys::extended(scanCode::f2);
    case 'R': return keys::extended(scanCode::f3);
    case 'S': return keys::extended(scanCode::f4);
    case 'M': return keys::enter;
    default:
      for (const CursorKey& key : cursorKeys)
        if (key.final == static_cast<char>(final)) return keys::extended(key.plain);
      return std::nullopt;
  }
}

// Reads the first two numbers: "1;5" gives 1 and 5, and an absent one stays 0. A value that has
// reached 1000 takes no more digits, so long input cannot overflow the int.
std::array<int, 2> csiParameters(const std::string& text) {
  std::array<int, 2> values{0, 0};
  std::size_t index = 0;
  for (char character : text) {
    if (character == ';') {
      if (++index == values.size()) break;
    } else if (character >= '0' && character <= '9' && values[index] < 1000) {
      values[index] = values[index] * 10 + (character - '0');
    }
  }
  return values;
}

}  // namespace

int altScanCode(char character) {
  if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  if (character >= 'A' && character <= 'Z') return altLetterScanCode(character);
  if (character >= '1' && character <= '9') return scanCode::alt1 + (character - '1');
  if (character == '0') return scanCode::alt0;
  if (character == '-') return scanCode::altMinus;
  if (character == '=') return scanCode::altEquals;
  return 0;
}

KeyDecoder::KeyDecoder(std::map<int, Key> terminalKeys) : terminalKeys_(std::move(terminalKeys)) {}

void KeyDecoder::feed(int code, double now) {
  if (code >= 0 && code < firstTerminalCode) {
    feedByte(static_cast<unsigned char>(code), now);
    return;
  }
  const auto found = terminalKeys_.find(code);
  // Esc before an arrow is how some terminals send Alt with the arrow.
  if (state_ == State::escape && found != terminalKeys_.end() &&
      (found->second == keys::left || found->second == keys::right)) {
    // Going to ground without settleEscape swallows the Esc, which belongs to the Alt key here.
    state_ = State::ground;
    emit(keys::extended(found->second == keys::left ? scanCode::altLeft : scanCode::altRight));
    return;
  }
  // Any other library code ends what was pending, so a waiting Esc is queued ahead of this key.
  // That happens for an unknown code too, which adds no key itself.
  settleEscape();
  if (found != terminalKeys_.end()) emit(found->second);
}

void KeyDecoder::feedByte(unsigned char byte, double now) {
  switch (state_) {
    case State::ground: groundByte(byte, now); break;
    case State::escape: escapeByte(byte, now); break;
    case State::csi: csiByte(byte); break;
    case State::ss3: ss3Byte(byte); break;
    case State::utf8: utf8Byte(byte, now); break;
  }
}

void KeyDecoder::groundByte(unsigned char byte, double now) {
  if (byte == escCode) {
    state_ = State::escape;
    escapeTime_ = now;
  } else if (byte == keyCode::backspace || byte == deleteCode) {
    emit(keys::backspace);
  } else if (byte >= 0x80) {
    startUtf8(byte);
    // The lead byte starts the same timer, so flush can drop a character that is never completed.
    escapeTime_ = now;
  } else if (byte != 0) {
    // A lone NUL would read as half an extended key: Ctrl+Space is dropped.
    emit(Key(1, static_cast<char>(byte)));
  }
}

void KeyDecoder::escapeByte(unsigned char byte, double now) {
  if (byte == '[') {
    state_ = State::csi;
    sequence_.clear();
    return;
  }
  if (byte == 'O') {
    state_ = State::ss3;
    return;
  }
  if (const int scanCode = altScanCode(static_cast<char>(byte)); scanCode != 0) {
    state_ = State::ground;
    emit(keys::extended(scanCode));
    return;
  }
  // No Alt key fits, so the Esc was a key of its own and the byte is read afresh. Esc then Enter
  // queues both keys, and a second Esc starts a new wait.
  settleEscape();
  groundByte(byte, now);
}

void KeyDecoder::csiByte(unsigned char byte) {
  if (byte >= 0x20 && byte <= 0x3F) {
    // Bytes past the sixteenth are swallowed but not kept, so a long sequence still runs to its
    // final byte instead of spilling out as typed keys.
    if (sequence_.size() < 16) sequence_ += static_cast<char>(byte);
    return;
  }
  state_ = State::ground;
  // Anything else ends the sequence; an unknown key is dropped whole.
  if (byte >= 0x40 && byte <= 0x7E) finishCsi(static_cast<char>(byte));
}

// For Ctrl+Right, ESC [ 1 ; 5 C, the parameters are 1 and 5 and the final byte is C, which gives
// scan code 116.
void KeyDecoder::finishCsi(char final) {
  const std::array<int, 2> parameters = csiParameters(sequence_);
  if (final == '~') {
    if (const int scanCode = tildeScanCode(parameters[0]); scanCode != 0) emit(keys::extended(scanCode));
    return;
  }
  for (const CursorKey& key : cursorKeys)
    if (key.final == final) {
      emit(cursorKey(key, modifiersOf(parameters[1])));
      return;
    }
  if (final >= 'P' && final <= 'S') emit(keys::extended(scanCode::f1 + (final - 'P')));
}

void KeyDecoder::ss3Byte(unsigned char byte) {
  state_ = State::ground;
  if (std::optional<Key> key = ss3Key(byte)) emit(*key);
}

// Keeps the payload bits of the lead byte and the number of bytes to follow. C3 A9 starts with 3
// and one byte left, then becomes 3 * 64 + 41 = 233.
void KeyDecoder::startUtf8(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    codePoint_ = byte & 0x1F;
    utf8Left_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    codePoint_ = byte & 0x0F;
    utf8Left_ = 2;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    codePoint_ = byte & 0x07;
    utf8Left_ = 3;
  } else {
    return;  // not a lead byte
  }
  state_ = State::utf8;
}

void KeyDecoder::utf8Byte(unsigned char byte, double now) {
  if ((byte & 0xC0) != 0x80) {
    state_ = State::ground;  // a broken character is dropped
    // The byte that broke the character may be a key itself, so it is read again from ground.
    groundByte(byte, now);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--utf8Left_ > 0) return;
  state_ = State::ground;
  // A character with no CP437 code yields no key.
  if (std::optional<std::uint8_t> character = unicodeToCp437(codePoint_))
    emit(Key(1, static_cast<char>(*character)));
}

void KeyDecoder::settleEscape() {
  if (state_ == State::escape) emit(keys::escape);
  // Alt+O and Alt+[ arrive as the start of a sequence that never finishes.
  if (state_ == State::ss3) emit(keys::extended(altScanCode('O')));
  state_ = State::ground;
}

void KeyDecoder::flush(double now) {
  // The age counts from the Esc or lead byte, not from the latest byte of the sequence.
  if (state_ != State::ground && now - escapeTime_ >= escapeTimeout) settleEscape();
}

std::optional<double> KeyDecoder::timeUntilSettled(double now) const {
  if (state_ == State::ground) return std::nullopt;
  const double left = escapeTime_ + escapeTimeout - now;
  return left > 0 ? left : 0.0;
}

std::optional<Key> KeyDecoder::next() {
  if (ready_.empty()) return std::nullopt;
  Key key = ready_.front();
  ready_.pop_front();
  return key;
}

// The code point and its byte count can stay, because startUtf8 sets both before utf8Byte reads
// them.
void KeyDecoder::clear() {
  ready_.clear();
  state_ = State::ground;
  sequence_.clear();
}

}  // namespace catlabel
