#pragma once
// Turns what the terminal delivers into key texts: the terminal library's own
// key codes, raw bytes (control characters, Esc sequences it did not know,
// Esc + letter for Alt, UTF-8), and the passing of time for Esc alone.
// Pure: no terminal is needed, so every case can be fed in by a test.
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/console/console.h"

namespace catlabel {

class KeyDecoder {
 public:
  // An Esc with nothing after it for this long is the Esc key itself.
  static constexpr double escapeTimeout = 0.05;
  // Codes from this value up are the terminal library's key codes.
  static constexpr int firstTerminalCode = 256;

  // terminalKeys: the library's key codes and the key text each stands for.
  explicit KeyDecoder(std::map<int, Key> terminalKeys = {});

  // One input code: a byte (0..255) or a terminal key code, read at time now.
  void feed(int code, double now);
  // Lets time pass: a lone Esc older than the timeout becomes the Esc key.
  void flush(double now);
  // The seconds until flush would settle a pending Esc; none when nothing waits.
  std::optional<double> timeUntilSettled(double now) const;

  std::optional<Key> next();
  bool hasKey() const { return !ready_.empty(); }
  // Forgets every key and partial sequence (typed-ahead keys are discarded).
  void clear();

 private:
  enum class State { ground, escape, csi, ss3, utf8 };

  void feedByte(unsigned char byte, double now);
  void groundByte(unsigned char byte, double now);
  void escapeByte(unsigned char byte, double now);
  void csiByte(unsigned char byte);
  void ss3Byte(unsigned char byte);
  void utf8Byte(unsigned char byte, double now);
  void startUtf8(unsigned char byte);
  void finishCsi(char final);
  void settleEscape();
  void emit(const Key& key) { ready_.push_back(key); }

  std::map<int, Key> terminalKeys_;
  std::deque<Key> ready_;
  State state_ = State::ground;
  double escapeTime_ = 0;
  std::string sequence_;  // parameters of a CSI sequence
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
};

// The PC scan code of Alt with a letter or digit, or 0 when it has none.
int altScanCode(char character);

}  // namespace catlabel
