/*
 * Polls the console for keys and prints the bytes of each one until the end key arrives, which is
 * not printed.
 */
#include "platform/console/key_echo.h"

#include <cstdio>

namespace catlabel {

namespace {

const Key endKey = keys::ctrl('X');

std::string hexBytes(const Key& key) {
  std::string text = "KEY";
  for (char byte : key) {
    char hex[4];
    // The cast keeps a byte of 0x80 or more from being sign-extended beyond two digits. Up prints
    // as KEY 00 48.
    std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(byte));
    text += hex;
  }
  return text;
}

}  // namespace

void runKeyEcho(Console& console) {
  console.setColour(colour::grey, colour::blue);
  console.clearScreen();
  console.printText(keyEchoPrompt, true);
  for (;;) {
    const Key key = console.pollKey();
    if (key.empty()) {
      console.awaitKey(1.0);
      continue;
    }
    if (key == endKey) return;
    console.printText(hexBytes(key) + (console.insertState() ? "  insert on" : ""), true);
  }
}

}  // namespace catlabel
