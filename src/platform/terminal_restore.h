#pragma once
// Gives the terminal back however the program ends: a normal exit, exit(),
// SIGINT, SIGTERM, SIGHUP, or a crash signal (which is raised again after the
// terminal is restored, so the crash still shows as one).
#include <string_view>

namespace catlabel::terminalRestore {

// Remembers the terminal modes of the input descriptor as they are now,
// before the full-screen set-up, and installs the signal and exit handlers.
// The leave sequence goes to the output descriptor.
void install(int inputFd, int outputFd);
// The bytes that leave full-screen mode (attributes off, cursor shown,
// alternate screen left); written first on every restore.
void setLeaveSequence(std::string_view bytes);
// Restores the terminal at once; safe inside a signal handler, and does
// nothing the second time.
void restoreNow();
// After the normal shutdown has given the terminal back itself.
void uninstall();

}  // namespace catlabel::terminalRestore
