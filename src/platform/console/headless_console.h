#pragma once
// The console of a run from the command line: it is never shown, and nobody
// is at a keyboard. A poll finds no key. A wait for a key would never end, so
// it throws NoKeyboard instead: no question can hang a script. The time is
// the host's; the bell is silent.
#include <stdexcept>

#include "platform/console/console.h"

namespace catlabel {

class NoKeyboard : public std::runtime_error {
 public:
  NoKeyboard() : std::runtime_error("the run waited for a key, and there is no keyboard") {}
};

class HeadlessConsole : public Console {
 public:
  bool seen() const override { return false; }

 protected:
  std::optional<Key> readKey() override { return std::nullopt; }
  void discardTypedAhead() override {}
  void idle(double seconds) override;
  void sleep(double seconds) override;
  double secondsSinceMidnight() override;
  void ringBell(int) override {}
};

}  // namespace catlabel
