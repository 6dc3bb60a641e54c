#include "platform/console/terminal_restore.h"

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

// What each signal did before install, for uninstall to put back.
struct PreviousAction {
  bool replaced = false;
  struct sigaction action {};
};
PreviousAction previous[NSIG];

// The signals whose default action ends the process, apart from the
// realtime ones (SIGRTMIN and up, which are not constants) and SIGKILL.
constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                                 SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                 SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Faults of the program itself: caught even when ignored before, since the
// kernel ends the process for them anyway.
bool isCrash(int signal) {
  switch (signal) {
    case SIGILL: case SIGTRAP: case SIGABRT: case SIGBUS: case SIGFPE: case SIGSEGV: case SIGSYS: return true;
    default: return false;
  }
}

// The kernel sends SIGPIPE for a write to a pipe without a reader as if the
// process had sent it to itself.
bool isOwnBrokenPipe(int signal, const siginfo_t* info) {
  return signal == SIGPIPE && info != nullptr && info->si_code == SI_USER && info->si_pid == getpid();
}

void onSignal(int signal, siginfo_t* info, void*) {
  if (isOwnBrokenPipe(signal, info)) return;  // the write fails with EPIPE
  restoreNow();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // The default action now ends the program the way the signal would have
  // (status, core dump); SA_NODEFER leaves the signal unblocked here.
  raise(signal);
  _exit(128 + signal);
}

void onExit() { restoreNow(); }

void catchSignal(int signal) {
  PreviousAction& slot = previous[signal];
  if (sigaction(signal, nullptr, &slot.action) != 0) return;
  const bool ignored = slot.action.sa_handler == SIG_IGN;
  if (ignored && signal != SIGPIPE && !isCrash(signal)) return;
  struct sigaction action {};
  action.sa_sigaction = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  slot.replaced = sigaction(signal, &action, nullptr) == 0;
}

template <typename Visit>
void forEachEndingSignal(Visit visit) {
  for (int signal : endingSignals) visit(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

}  // namespace

void install(int inputFd, int outputFd) {
  saved.inputFd = inputFd;
  saved.outputFd = outputFd;
  saved.haveModes = tcgetattr(inputFd, &saved.modes) == 0;
  saved.leaveLength = 0;
  saved.active = 1;
  forEachEndingSignal([](int signal) {
    if (!previous[signal].replaced) catchSignal(signal);
  });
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
  forEachEndingSignal([](int signal) {
    PreviousAction& slot = previous[signal];
    if (slot.replaced) sigaction(signal, &slot.action, nullptr);
    slot.replaced = false;
  });
}

}  // namespace catlabel::terminalRestore
