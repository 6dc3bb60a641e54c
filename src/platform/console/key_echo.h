#pragma once
#include "platform/console/console.h"

namespace catlabel {

// A diagnostic screen for checking the key decoding on a real terminal:
// every key received is shown as the hex bytes of its key text, one a line.
// Ctrl+X ends it.
void runKeyEcho(Console& console);

inline constexpr const char* keyEchoPrompt = "Key echo: each key as hex bytes. Ctrl+X ends.";

}  // namespace catlabel
