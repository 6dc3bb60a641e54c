/*
 * Runs a command in a pane of a private tmux server and lets a test type into it and read its
 * screen. The constructor picks a socket name and starts the server, and the destructor kills it;
 * in between, the methods build tmux command lines that go through tmux() to a shell and come back
 * as text. The screen changes in its own time, so the wait methods capture it again and again
 * until it matches or 20 seconds have passed.
 */
#include "e2e/tmux_session.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace catlabel::e2e {

namespace {

// Quotes a text for sh.
std::string quoted(const std::string& text) {
  // A quote inside the text closes the string, adds an escaped quote and opens it again: it's
  // becomes 'it'\''s'. The result can be quoted once more for a nested shell.
  std::string out = "'";
  for (char character : text) out += character == '\'' ? std::string("'\\''") : std::string(1, character);
  return out + "'";
}

// The exit status is dropped, so a command that fails looks like one that prints nothing.
std::string runAndRead(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
    pclose(pipe);
  }
  return output;
}

std::string trimmedRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
  return text;
}

// The last call after the deadline catches a change that came during the final sleep.
template <typename Predicate>
bool poll(Predicate predicate) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (predicate()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return predicate();
}

}  // namespace

bool tmuxAvailable() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// Rows count from 0. A row past the end gives an empty text, just as a blank row does.
std::string line(const std::string& capture, int index) {
  std::istringstream lines(capture);
  std::string text;
  for (int at = 0; std::getline(lines, text); ++at)
    if (at == index) return trimmedRight(text);
  return {};
}

TmuxSession::TmuxSession(const std::string& command) {
  static int sessions = 0;
  // The process id separates test programs running side by side, the counter the sessions within
  // one.
  socket_ = "catlabel-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  // The sleep keeps the pane open after the command ends; without it tmux would close the pane and
  // its last screen could not be read.
  const std::string shell = "env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + quoted(command + "; sleep 600");
  tmux("-f /dev/null new-session -d -x 80 -y 25 " + quoted(shell));
}

TmuxSession::~TmuxSession() { tmux("kill-server"); }

std::string TmuxSession::tmux(const std::string& arguments) const {
  return runAndRead("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

std::string TmuxSession::capture(bool withEscapes) const {
  return tmux(std::string("capture-pane -p") + (withEscapes ? " -e" : "") + " -t 0");
}

// Sees only the visible screen, so text that has scrolled off is not found.
bool TmuxSession::waitFor(const std::string& text) const {
  return poll([&] { return capture().find(text) != std::string::npos; });
}

// The whole row must match, apart from trailing blanks, where waitFor accepts a part.
bool TmuxSession::waitForLine(int index, const std::string& text) const {
  return poll([&] { return line(capture(), index) == text; });
}

bool TmuxSession::waitForCapture(const std::string& expected, bool withEscapes) const {
  return poll([&] { return capture(withEscapes) == expected; });
}

// The names go to the shell unquoted, so a caller must quote special characters itself.
void TmuxSession::sendKeys(const std::string& keyNames) const { tmux("send-keys -t 0 " + keyNames); }

void TmuxSession::typeLine(const std::string& text) const {
  // With -l the text is typed letter by letter and not read as key names, which is why Enter needs
  // a call of its own.
  tmux("send-keys -t 0 -l " + quoted(text));
  tmux("send-keys -t 0 Enter");
}

std::string TmuxSession::paneFormat(const std::string& format) const {
  return trimmedRight(tmux("display-message -p -t 0 " + quoted(format)));
}

void TmuxSession::recordOutput(const std::string& path) const {
  // Quoted twice: the path for the shell that runs cat, the whole command for the shell that runs
  // tmux.
  tmux("pipe-pane -o -t 0 " + quoted("cat >>" + quoted(path)));
}

void TmuxSession::resize(int width, int height) const {
  tmux("resize-window -t 0 -x " + std::to_string(width) + " -y " + std::to_string(height));
}

namespace {

std::vector<int> childrenOf(int pid) {
  std::vector<int> children;
  std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (int child; list >> child;) children.push_back(child);
  return children;
}

// Linux cuts this name to 15 characters, so a longer one would not match.
std::string commandName(int pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// The first process named so among the descendants of pid.
int findDescendant(int pid, const std::string& name) {
  for (int child : childrenOf(pid)) {
    if (commandName(child) == name) return child;
    if (const int found = findDescendant(child, name)) return found;
  }
  return 0;
}

}  // namespace

int TmuxSession::processPid(const std::string& name) const {
  int found = 0;
  poll([&] {
    // No output from tmux becomes 0 here, which counts as not found yet and is tried again.
    const int shell = std::atoi(tmux("display-message -p -t 0 '#{pane_pid}'").c_str());
    found = shell > 0 ? findDescendant(shell, name) : 0;
    return found != 0;
  });
  return found;
}

// Even with a limit of zero, done is called once.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  for (auto deadline = std::chrono::steady_clock::now() + limit;
       std::chrono::steady_clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return done();
}

}  // namespace catlabel::e2e
