// The bash completion as cmake --install puts it in place, run in bash the
// way bash runs it: COMP_LINE up to the cursor, then the completion function.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/shell_commands.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

namespace fs = std::filesystem;
using testing::outputOf;
using testing::shellQuoted;

struct ShellCompletion : ::testing::Test {
  static void SetUpTestSuite() {
    prefix = new testing::TempDir;
    const std::string build = fs::path(CATLABEL_BINARY).parent_path().string();
    ASSERT_EQ(std::system((shellQuoted(CATLABEL_CMAKE) + " --install " + shellQuoted(build) + " --prefix " +
                           shellQuoted(prefix->path()) + " >/dev/null")
                              .c_str()),
              0);
    script = *prefix / "share/bash-completion/completions/catlabel";
  }
  static void TearDownTestSuite() { delete prefix; }

  // The answers for a line typed up to its end, one per line, sorted.
  std::string completed(const std::string& line) const {
    const std::string driver = dir.file(
        "complete.sh",
        "source \"$1\"; COMP_LINE=$2; COMP_POINT=${#COMP_LINE}; _catlabel; printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    return outputOf(dir.path(), "bash --norc --noprofile " + shellQuoted(driver) + " " + shellQuoted(script) + " " +
                                    shellQuoted(line) + " | LC_ALL=C sort");
  }

  static inline testing::TempDir* prefix = nullptr;
  static inline std::string script;
  testing::TempDir dir;
};

TEST_F(ShellCompletion, CompletesTheOptionsAndTheirValues) {
  ASSERT_TRUE(fs::exists(script));
  dir.dir("disks/games");
  dir.file("disks/games.img");
  dir.dir("lists");
  struct Case {
    std::string line, answers;
  };
  const Case cases[] = {
      {"catlabel --li", "--list-formats\n--list-sheets\n"},
      {"catlabel --print --de", "--descending\n--device\n"},
      {"catlabel --print --device ", "avery\ndisk\nlaser\nnonlaser\nscreen\nsleeve\n"},
      {"catlabel --print --device=s", "screen\nsleeve\n"},
      {"catlabel --print --sort ", "date\next\nname\nnone\nsize\n"},
      {"catlabel --print --format 3", "3\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n"},
      {"catlabel --print --format 40", ""},
      {"catlabel --port L", "LPT1=\nLPT2=\nLPT3=\n"},
      // "=" breaks a word for readline, so the answer is the part after it.
      {"catlabel --drive B=disks/g", "disks/games\ndisks/games.img\n"},
      {"catlabel --home l", "lists\n"},
      {"catlabel disks/games.", "disks/games.img\n"},
      {"catlabel --print --title ", ""},
  };
  for (const Case& c : cases) {
    std::string answers = completed(c.line);
    EXPECT_EQ(answers == "\n" ? "" : answers, c.answers) << c.line;
  }
}

// Whatever --help names is completed, so that a new option is not forgotten.
TEST_F(ShellCompletion, CompletesEveryOptionThatTheHelpNames) {
  const std::string help = outputOf(dir.path(), std::string(CATLABEL_BINARY) + " --help");
  std::set<std::string> named;
  static const std::regex option("(^|[ ,\\[])(--[a-z-]+)");
  for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) named.insert((*it)[2]);
  ASSERT_GT(named.size(), 15u);
  std::string completedOptions = completed("catlabel --");
  std::set<std::string> offered;
  for (std::size_t at = 0, next; at < completedOptions.size(); at = next + 1) {
    next = completedOptions.find('\n', at);
    if (next == std::string::npos) next = completedOptions.size();
    offered.insert(completedOptions.substr(at, next - at));
  }
  for (const std::string& name : named) EXPECT_TRUE(offered.contains(name)) << name;
}

}  // namespace
}  // namespace catlabel::e2e
