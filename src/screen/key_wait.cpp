#include "screen/key_wait.h"

namespace catlabel {

Key nextKey(Console& console) {
  for (;;) {
    Key key = console.pollKey();
    if (!key.empty()) return key;
    console.awaitKey(0.5);
  }
}

Key upperCaseKey(Key key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
  return key;
}

}  // namespace catlabel
