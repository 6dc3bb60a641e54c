#pragma once
// Checks that a program left the terminal of a tmux pane as it found it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/tmux_session.h"

namespace catlabel::e2e {

// After the command, the shell prints its status and the terminal modes.
inline std::string thenShowTerminal(const std::string& command) {
  return command + "; echo DONE $?; stty -a; echo MODES SHOWN";
}

// For a command run through thenShowTerminal: the modes are the shell's
// again (canonical input, echo, signals), the normal screen is back, the
// cursor visible and the keypad in its normal mode.
inline void expectTerminalGivenBack(const TmuxSession& session) {
  ASSERT_TRUE(session.waitFor("MODES SHOWN")) << session.capture();
  const std::string screen = session.capture();
  for (const char* mode : {"icanon", "echo", "isig"})
    EXPECT_TRUE(std::regex_search(screen, std::regex(std::string("(^|\\s)") + mode + "(\\s|$)"))) << mode << "\n" << screen;
  EXPECT_EQ(session.paneFormat("#{alternate_on} #{cursor_flag} #{keypad_flag}"), "0 1 0") << screen;
}

}  // namespace catlabel::e2e
