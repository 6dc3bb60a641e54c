#pragma once
// Gives the terminal back however the program ends: a normal exit, exit(),
// or any signal whose default action ends the process (a crash included).
// The signal is raised again after the terminal is restored, so the process
// still ends as that signal would have ended it (status, core dump).
#include <string_view>

namespace catlabel::terminalRestore {

// Remembers the terminal modes of the input descriptor as they are now,
// before the full-screen set-up, and installs the signal and exit handlers.
// A signal that was ignored before stays ignored (nohup), except SIGPIPE.
// The program's own write to a pipe whose reader has gone (a spooler that
// ended) still fails with EPIPE, so that it becomes an error code; a SIGPIPE
// that another process sends ends the program like any other such signal.
// The leave sequence goes to the output descriptor.
void install(int inputFd, int outputFd);
// The bytes that leave full-screen mode (attributes off, cursor shown,
// alternate screen left); written first on every restore.
void setLeaveSequence(std::string_view bytes);
// Restores the terminal at once; safe inside a signal handler, and does
// nothing the second time.
void restoreNow();
// After the normal shutdown has given the terminal back itself: the signal
// dispositions are as they were before install.
void uninstall();

}  // namespace catlabel::terminalRestore
