#pragma once
// The command keys of the main screen, in the order in which they are tested,
// each with its action and what follows it.
#include <span>
#include <vector>

#include "platform/console/console.h"

namespace catlabel {

struct Program;

enum class Afterwards {
  nextTurn,       // back to the top of the loop
  commandDone,    // the command beep, unless it is switched off
  redraw,         // the main screen drawn afresh
};

struct CommandEntry {
  std::vector<Key> keys;
  void (*action)(Program&);
  Afterwards afterwards;
};

const std::vector<CommandEntry>& commandTable();

// The entry for a key (ordinary keys already in upper case), or none.
const CommandEntry* findCommand(const Key& key);

}  // namespace catlabel
