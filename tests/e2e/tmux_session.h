#pragma once
// Runs a shell command in a detached tmux pane of 80x25 on a private server,
// so the tests see the program as a user at a real terminal would.
#include <chrono>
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
  // Polls until the pane's whole capture is exactly the expected one.
  bool waitForCapture(const std::string& expected, bool withEscapes = false) const;
  void sendKeys(const std::string& keyNames) const;
  // Types the text as it stands, then Enter (a command line for a shell).
  void typeLine(const std::string& text) const;
  // A tmux format of the pane, such as "#{alternate_on}" or "#{cursor_flag}".
  std::string paneFormat(const std::string& format) const;
  // From now on, every byte that the pane's programs send to the terminal is
  // appended to the file.
  void recordOutput(const std::string& path) const;
  void resize(int width, int height) const;
  // A process of that name started in the pane (the program under test).
  int processPid(const std::string& name) const;

 private:
  std::string tmux(const std::string& arguments) const;
  std::string socket_;
};

std::string line(const std::string& capture, int index);

// Polls until done holds, or gives up after the limit; done's last answer.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace catlabel::e2e
