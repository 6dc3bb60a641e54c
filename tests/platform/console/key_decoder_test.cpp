/*
 * Feeds codes with made-up times to a KeyDecoder and reads back the finished keys. The codes are
 * either raw bytes or numbers from the terminal library, which the decoder looks up in the map it
 * was built with. An Esc byte is ambiguous, being a key, the start of Alt+key or the start of a
 * sequence, so the decoder holds it until more input or the timeout settles it. The caller
 * supplies the time to feed and flush, so no test has to sleep.
 */
#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace catlabel {
namespace {

// Stand-ins for the terminal library's key codes.
enum FakeCode { fakeF1 = 300, fakeF11, fakeLeft, fakeRight, fakeCtrlRight, fakeBackspace, fakeUnknown };

KeyDecoder decoder() {
  return KeyDecoder({{fakeF1, keys::f1},
                     {fakeF11, keys::extended(133)},
                     {fakeLeft, keys::left},
                     {fakeRight, keys::right},
                     {fakeCtrlRight, keys::extended(116)},
                     {fakeBackspace, keys::backspace}});
}

// Feeds the codes at time 0, then lets the Esc timeout pass.
std::vector<Key> decode(const std::vector<int>& codes) {
  // A fresh decoder for each call keeps a half-finished sequence from leaking into the next case.
  KeyDecoder keyDecoder = decoder();
  for (int code : codes) keyDecoder.feed(code, 0.0);
  // Settles whatever is still held back, such as a lone Esc. This counts on escapeTimeout being at
  // most one second.
  keyDecoder.flush(1.0);
  std::vector<Key> out;
  while (std::optional<Key> key = keyDecoder.next()) out.push_back(*key);
  return out;
}

std::vector<int> bytes(std::string_view text) {
  std::vector<int> codes;
  // Without the cast, a byte such as 0xC2 would become a negative code where char is signed.
  for (char c : text) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

Key ext(int scanCode) { return keys::extended(scanCode); }

// Esc and a letter within the timeout give the scan code of the letter's place on the keyboard, in
// either case: q is 16, so e, two keys on, is 18. Where Esc and the next key make no Alt key, both
// are delivered. A UTF-8 character becomes its one byte in the code page, or nothing if the page
// lacks it.
TEST(KeyDecoder, TerminalCodesAndRawBytesBecomeKeyTexts) {
  struct Case { const char* what; std::vector<int> input; std::vector<Key> keys; };
  // Some literals are split after \x1B because a following hex digit, as in "\x1B" "a", would be
  // read as part of the escape.
  const Case cases[] = {
      {"letter", bytes("a"), {"a"}},
      {"library F1", {fakeF1}, {keys::f1}},
      {"library F11", {fakeF11}, {ext(133)}},
      {"library Ctrl+Right", {fakeCtrlRight}, {ext(116)}},
      {"unknown library code", {fakeUnknown}, {}},
      {"Ctrl+B", {2}, {"\x02"}},
      {"Ctrl+Z", {26}, {"\x1A"}},
      {"Enter", {13}, {keys::enter}},
      {"Tab", {9}, {"\x09"}},
      {"Backspace as DEL", {127}, {keys::backspace}},
      {"Backspace as BS", {8}, {keys::backspace}},
      {"Backspace from the library", {fakeBackspace}, {keys::backspace}},
      {"NUL dropped", {0}, {}},
      {"Esc alone", {27}, {keys::escape}},
      {"Esc Esc", {27, 27}, {keys::escape, keys::escape}},
      {"Alt+U", bytes("\x1Bu"), {ext(22)}},
      {"Alt+Shift+E", bytes("\x1B" "E"), {ext(18)}},
      {"Alt+Q first of the top row", bytes("\x1Bq"), {ext(16)}},
      {"Alt+P last of the top row", bytes("\x1Bp"), {ext(25)}},
      {"Alt+A", bytes("\x1B" "a"), {ext(30)}},
      {"Alt+L", bytes("\x1Bl"), {ext(38)}},
      {"Alt+Z", bytes("\x1Bz"), {ext(44)}},
      {"Alt+B", bytes("\x1B" "b"), {ext(48)}},
      {"Alt+M", bytes("\x1Bm"), {ext(50)}},
      {"Alt+R", bytes("\x1Br"), {ext(19)}},
      {"Alt+1 and Alt+0", bytes("\x1B" "1\x1B" "0"), {ext(120), ext(129)}},
      {"Esc then a symbol", bytes("\x1B."), {keys::escape, "."}},
      {"Esc then Enter", bytes("\x1B\r"), {keys::escape, keys::enter}},
      {"Esc then a library arrow is Alt+arrow", {27, fakeLeft, 27, fakeRight}, {ext(155), ext(157)}},
      {"Esc then F1", {27, fakeF1}, {keys::escape, keys::f1}},
      {"UTF-8 one half", bytes("\xC2\xBD"), {"\xAB"}},
      {"UTF-8 double line", bytes("\xE2\x95\x90"), {"\xCD"}},
      {"UTF-8 not in the page", bytes("\xE2\x82\xAC" "x"), {"x"}},
      {"UTF-8 four bytes", bytes("\xF0\x9F\x98\x80" "y"), {"y"}},
      {"UTF-8 broken by a letter", bytes("\xC3z"), {"z"}},
      {"stray continuation byte", bytes("\x80q"), {"q"}},
      {"Esc then UTF-8", bytes("\x1B\xC3\xA9"), {keys::escape, "\x82"}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.input), c.keys) << c.what;
}

// Sequences the terminal library did not know arrive as bytes.
TEST(KeyDecoder, RawEscapeSequencesBecomeExtendedKeys) {
  // The number after the semicolon is the modifier: 5 is Ctrl, 3 is Alt, 2 is Shift. "\x1B[1;5C"
  // is thus Ctrl+Right, 116, while Shift is ignored and 7, Ctrl with Alt, counts as Ctrl. Unknown
  // sequences are swallowed whole, so the letter behind them still arrives, and a 20-digit
  // parameter, too big for a signed 64-bit number, must yield no key.
  struct Case { const char* sequence; std::vector<Key> keys; };
  const Case cases[] = {
      {"\x1B[A", {keys::up}},          {"\x1B[B", {keys::down}},         {"\x1B[C", {keys::right}},
      {"\x1B[D", {keys::left}},        {"\x1B[H", {keys::home}},         {"\x1B[F", {keys::end}},
      {"\x1BOA", {keys::up}},          {"\x1BOH", {keys::home}},         {"\x1BOP", {keys::f1}},
      {"\x1BOS", {ext(62)}},           {"\x1BOM", {keys::enter}},        {"\x1B[1;5C", {ext(116)}},
      {"\x1B[1;5D", {ext(115)}},       {"\x1B[1;3C", {ext(157)}},        {"\x1B[1;3D", {ext(155)}},
      {"\x1B[1;2C", {keys::right}},    {"\x1B[1;7D", {ext(115)}},        {"\x1B[1~", {keys::home}},
      {"\x1B[2~", {keys::insert}},     {"\x1B[3~", {keys::del}},         {"\x1B[4~", {keys::end}},
      {"\x1B[11~", {keys::f1}},        {"\x1B[15~", {ext(63)}},          {"\x1B[17~", {ext(64)}},
      {"\x1B[21~", {keys::f10}},       {"\x1B[23~", {ext(133)}},         {"\x1B[24~", {ext(134)}},
      {"\x1B[3;5~", {keys::del}},      {"\x1B[99~", {}},                 {"\x1B[200~x", {"x"}},
      {"\x1B[1;5Xy", {"y"}},           {"\x1B[12345678901234567890~", {}},
      {"\x1BO", {ext(24)}},            // Alt+O: the sequence never finishes
      {"\x1B[", {}},
  };
  // The + 1 skips the Esc byte, so that a failure message does not send a live sequence to the
  // terminal.
  for (const Case& c : cases) EXPECT_EQ(decode(bytes(c.sequence)), c.keys) << c.sequence + 1;
}

TEST(KeyDecoder, EscWaitsForTheTimeoutBeforeItIsAKey) {
  KeyDecoder keyDecoder = decoder();
  keyDecoder.feed(27, 10.0);
  // Half the timeout has passed, so the Esc must stay pending and the other half must remain.
  keyDecoder.flush(10.0 + KeyDecoder::escapeTimeout / 2);
  EXPECT_FALSE(keyDecoder.hasKey());
  EXPECT_NEAR(*keyDecoder.timeUntilSettled(10.0 + KeyDecoder::escapeTimeout / 2), KeyDecoder::escapeTimeout / 2,
              1e-9);
  keyDecoder.feed('x', 10.0 + KeyDecoder::escapeTimeout / 2);  // still in time: Alt+X
  EXPECT_EQ(keyDecoder.next(), ext(45));
  // With nothing held back there is no time to wait for, and the optional is empty.
  EXPECT_FALSE(keyDecoder.timeUntilSettled(11.0));

  keyDecoder.feed(27, 20.0);
  // Once the full timeout has passed, flush turns the Esc into a key, and the x fed at that same
  // moment no longer joins it.
  keyDecoder.flush(20.0 + KeyDecoder::escapeTimeout);
  EXPECT_EQ(keyDecoder.next(), keys::escape);
  keyDecoder.feed('x', 20.0 + KeyDecoder::escapeTimeout);  // too late: a plain x
  EXPECT_EQ(keyDecoder.next(), "x");
}

TEST(KeyDecoder, ClearForgetsKeysAndPartialSequences) {
  KeyDecoder keyDecoder = decoder();
  // Leaves both kinds of state behind: two finished keys, a and b, and a sequence that lacks its
  // last byte.
  for (int code : bytes("ab\x1B[1;")) keyDecoder.feed(code, 0.0);
  keyDecoder.clear();
  // If the partial sequence had survived, this C would be taken as its end rather than as a
  // letter.
  keyDecoder.feed('C', 0.0);
  EXPECT_EQ(keyDecoder.next(), "C");
  EXPECT_FALSE(keyDecoder.next());
}

}  // namespace
}  // namespace catlabel
