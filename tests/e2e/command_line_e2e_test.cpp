// The built program's answers to its command line, before any screen: the
// exit status and what goes to standard output and standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel {
namespace {

TEST(CommandLineEndToEnd, EachCommandLineEndsWithItsStatusAndMessage) {
  testing::TempDir dir;
  dir.dir("one");
  dir.dir("two");
  const std::string one = dir / "one", two = dir / "two";
  struct Case {
    std::string arguments;  // shell words; output redirections of its own replace the capture
    int status;
    std::string output;     // the start of standard output
    std::string errors;     // a part of standard error
  };
  const Case cases[] = {
      {"-h", 0, "Usage: catlabel [--drive L=PATH]", ""},
      {"-V", 0, "CATLABEL 2.50   4/ 4/92\n", ""},
      {"--version -h", 0, "Usage: catlabel", ""},
      {"A B", 2, "", "catlabel: only one DRIVE or PATH may be given: 'A' and 'B'\nUsage: catlabel"},
      {one + " " + two, 2, "", "only one DRIVE or PATH may be given"},
      {"--drive F=" + one, 2, "", "catlabel: drive F: cannot be chosen"},
      {"--drive D=" + one + " --drive F=" + two, 2, "", "drive F: cannot be chosen"},
      // Drives that follow C: without a gap are fine: the program goes on to look for its terminal.
      {"--drive D=" + one + " --drive E=" + two + " E </dev/null", 1, "", "must be a terminal"},
      {"--drive A=" + one + " " + two + " </dev/null", 1, "", "must be a terminal"},
      {"--home /dev/null/settings", 2, "", "catlabel: cannot make the settings directory: /dev/null/settings"},
      {"--port LPT2=pdf:", 2, "", "catlabel: --port LPT2=pdf: needs the name of the PDF file"},
      {"--port LPT2=pdf:labels.pdf </dev/null", 1, "", "must be a terminal"},
      {"--help >/dev/full", 1, "", "catlabel: cannot write to standard output: No space left on device"},
      {"-V >/dev/full", 1, "", "cannot write to standard output"},
      {"--help >&-", 1, "", "cannot write to standard output"},
      {"--list-formats", 0, "  N  Format           Size           Kind           Also for\n"
                            "  1  8\xC2\xBD x 11 Page     8\xC2\xBD x 11 page   Page\n"
                            "  2  3\xC2\xBD Compressed    3\xC2\xBD\" disk       List           sleeve\n"
                            "  3  3\xC2\xBD Comp Label    3\xC2\xBD\" disk       Label - AVERY  avery, sleeve\n", ""},
      {"--list-formats --version", 0, "CATLABEL", ""},
      // Blanks before a drive letter are skipped: the letter is no path.
      {"'  b' </dev/null", 1, "", "must be a terminal"},
      {"'  " + one + "' </dev/null", 2, "", "catlabel: no such file or directory:   " + one},
  };
  for (const Case& c : cases) {
    const std::string command = std::string(CATLABEL_BINARY) + " >'" + (dir / "out") + "' 2>'" + (dir / "err") +
                                "' " + c.arguments;
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result)) << c.arguments;
    EXPECT_EQ(WEXITSTATUS(result), c.status) << c.arguments;
    const std::string output = testing::readHostFile(dir / "out"), errors = testing::readHostFile(dir / "err");
    EXPECT_EQ(output.rfind(c.output, 0), 0u) << c.arguments << "\n" << output;
    EXPECT_NE(errors.find(c.errors), std::string::npos) << c.arguments << "\n" << errors;
    if (c.errors.empty()) {
      EXPECT_EQ(errors, "") << c.arguments;
    }
  }
}

}  // namespace
}  // namespace catlabel
