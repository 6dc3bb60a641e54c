#pragma once
#include "platform/console/console.h"

namespace catlabel {

// The key help overlay over the main screen: waits for one key (typed-ahead
// keys do not count), then puts the screen back exactly as it was. The key
// is consumed.
void showHelp(Console& console);

}  // namespace catlabel
