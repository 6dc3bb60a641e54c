#pragma once
// Runs a shell command in a detached tmux pane of 80x25 on a private server,
// so the tests see the program as a user at a real terminal would.
#include <functional>
#include <string>

namespace catlabel::e2e {

bool tmuxAvailable();

class TmuxSession {
 public:
  // The command runs under sh -c with TERM=xterm-256color and a UTF-8 locale.
  explicit TmuxSession(const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The pane's text; with escapes, its colours as SGR sequences too.
  std::string capture(bool withEscapes = false) const;
  // Polls the pane until it contains the text, or gives up after a while
  // (the caller asserts on the result, not on the time taken).
  bool waitFor(const std::string& text) const;
  bool waitForLine(int line, const std::string& text) const;
  void sendKeys(const std::string& keyNames) const;
  void resize(int width, int height) const;
  // A process of that name started in the pane (the program under test).
  int processPid(const std::string& name) const;

 private:
  std::string tmux(const std::string& arguments) const;
  std::string socket_;
};

std::string line(const std::string& capture, int index);

// Polls until done holds, or gives up after a while; done's last answer.
bool waitUntil(const std::function<bool()>& done);

}  // namespace catlabel::e2e
