#include "platform/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace catlabel::terminalRestore {

namespace {

// A signal handler can reach nothing else: this is the one place with state
// outside the program context, and it holds only plain bytes.
struct SavedTerminal {
  volatile std::sig_atomic_t active = 0;
  int inputFd = -1;
  int outputFd = -1;
  bool haveModes = false;
  termios modes{};
  char leave[512] = {};
  std::size_t leaveLength = 0;
};
SavedTerminal saved;
bool exitHandlerRegistered = false;

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void onSignal(int signal) {
  restoreNow();
  // SA_RESETHAND has put the default action back; raising again ends the
  // program the way the signal would have (status, core dump).
  std::raise(signal);
}

void onExit() { restoreNow(); }

void setHandler(int signal, void (*handler)(int), int flags) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install(int inputFd, int outputFd) {
  saved.inputFd = inputFd;
  saved.outputFd = outputFd;
  saved.haveModes = tcgetattr(inputFd, &saved.modes) == 0;
  saved.leaveLength = 0;
  saved.active = 1;
  for (int signal : endingSignals) setHandler(signal, onSignal, SA_RESETHAND | SA_NODEFER);
  for (int signal : crashSignals) setHandler(signal, onSignal, SA_RESETHAND | SA_NODEFER);
  if (!exitHandlerRegistered) exitHandlerRegistered = std::atexit(onExit) == 0;
}

void setLeaveSequence(std::string_view bytes) {
  saved.leaveLength = std::min(bytes.size(), sizeof saved.leave);
  std::memcpy(saved.leave, bytes.data(), saved.leaveLength);
}

void restoreNow() {
  if (!saved.active) return;
  saved.active = 0;
  std::size_t written = 0;
  while (written < saved.leaveLength) {
    const ssize_t count = write(saved.outputFd, saved.leave + written, saved.leaveLength - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  if (saved.haveModes) tcsetattr(saved.inputFd, TCSAFLUSH, &saved.modes);
}

void uninstall() {
  saved.active = 0;
  for (int signal : endingSignals) setHandler(signal, SIG_DFL, 0);
  for (int signal : crashSignals) setHandler(signal, SIG_DFL, 0);
}

}  // namespace catlabel::terminalRestore
