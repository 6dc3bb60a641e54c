// The real program in tmux at 80x25: the main screen as a user sees it,
// parameters stepped and typed, a title saved and read back, then F10.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "temp_dir_pattern.h"

namespace catlabel {
namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class Tmux {
 public:
  explicit Tmux(const std::string& command)
      : socket_("catlabel-ui-e2e-" + std::to_string(getpid())) {
    run(tmux() + " new-session -d -s main -x 80 -y 25 " + quoted(command) + " 2>&1");
  }
  ~Tmux() { run(tmux() + " kill-server 2>/dev/null"); }

  std::vector<std::string> screen() const {
    std::vector<std::string> rows;
    std::stringstream text(run(tmux() + " capture-pane -p -t main 2>/dev/null"));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    rows.resize(25);
    return rows;
  }
  std::string row(int r) const { return screen()[r - 1]; }

  // Polls the pane until the text shows, within a generous deadline.
  bool waitFor(const std::string& text) const {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
         std::chrono::steady_clock::now() < deadline;) {
      for (const std::string& line : screen())
        if (line.find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool waitForExit() const {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
         std::chrono::steady_clock::now() < deadline;) {
      if (run(tmux() + " has-session -t main >/dev/null 2>&1 || echo gone") == "gone\n") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void keys(const std::string& names) const { run(tmux() + " send-keys -t main " + names); }
  void type(const std::string& text) const { run(tmux() + " send-keys -t main -l " + quoted(text)); }

 private:
  std::string tmux() const { return "tmux -L " + socket_; }
  std::string socket_;
};

struct Dirs {
  fs::path base;
  Dirs() {
    std::string pattern = tempDirPattern();
    base = mkdtemp(pattern.data());
    fs::create_directories(base / "disk" / "GAMES");
    fs::create_directories(base / "home");
    std::ofstream(base / "disk" / "GAMES" / "README.TXT") << "hello\r\n";
  }
  ~Dirs() { fs::remove_all(base); }
};

TEST(EndToEnd, MainScreenParametersAndTitleOnDisk) {
  if (run("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  Dirs dirs;
  const std::string command = std::string(CATLABEL_BINARY) + " --quiet --drive A=" + (dirs.base / "disk").string() +
                              " --home " + (dirs.base / "home").string() + " A";
  Tmux tmux(command);
  ASSERT_TRUE(tmux.waitFor("C A T L A B E L")) << tmux.row(3);
  ASSERT_TRUE(tmux.waitFor("Version 2.50   4/ 4/92"));
  EXPECT_EQ(tmux.row(5).substr(4, 25), "  1 - Disk Drive       A:");
  EXPECT_NE(tmux.row(10).find("6 - Format           5\u00BC Normal"), std::string::npos) << tmux.row(10);
  EXPECT_NE(tmux.row(11).find("IBM    \u251C\u2500\u2500\u2500\u2524"), std::string::npos) << tmux.row(11);
  EXPECT_NE(tmux.row(13).find("F10 or ESC - Quit CATLABEL"), std::string::npos);
  EXPECT_NE(tmux.row(24).find("5\u00BC\" Disk"), std::string::npos) << tmux.row(24);

  // Down opens the Filespec entry; Down again ends it and selects Sort Files by.
  tmux.keys("Down");
  ASSERT_TRUE(tmux.waitFor("Enter Filespec  [*.*]? *.*"));
  tmux.keys("BSpace BSpace BSpace");
  tmux.type("  letters.text");
  tmux.keys("Down");
  ASSERT_TRUE(tmux.waitFor("LETTERS.TEX")) << tmux.row(6);
  tmux.keys("Right Space");
  ASSERT_TRUE(tmux.waitFor("3 - Sort Files by    Date"));

  // End selects the title and opens its entry.
  tmux.keys("End");
  ASSERT_TRUE(tmux.waitFor("Enter A Title?"));
  tmux.type("MY GAMES");
  tmux.keys("Enter");
  tmux.keys("s");
  ASSERT_TRUE(tmux.waitFor("Title Saved On Drive A:"));
  tmux.keys("r");
  ASSERT_TRUE(tmux.waitFor("Title Retrieved From Drive A:"));
  EXPECT_NE(tmux.row(14).find("MY GAMES"), std::string::npos) << tmux.row(14);

  tmux.keys("F10");
  ASSERT_TRUE(tmux.waitForExit()) << [&] {
    std::string all;
    for (const std::string& line : tmux.screen()) all += line + "\n";
    return all;
  }();
  EXPECT_EQ(readFile(dirs.base / "disk" / "CATLABEL.TTL"), "\"MY GAMES\"\r\n");
  const std::string prm = readFile(dirs.base / "home" / "CATLABEL.PRM");
  ASSERT_FALSE(prm.empty());
  EXPECT_EQ(prm.substr(0, prm.find("\r\n")), "\"LETTERS.TEX\"");
  const std::string line2 = prm.substr(prm.find("\r\n") + 2, 3);
  EXPECT_EQ(line2, " 3 ") << "the sort key";
}

}  // namespace
}  // namespace catlabel
