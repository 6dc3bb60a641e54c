#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ValidCommandLines) {
  struct Case {
    Arguments arguments;
    CommandAction action;
    std::vector<DriveMapping> drives;
    std::vector<PortMapping> ports;
    std::optional<std::string> home;
    bool quiet;
    std::string commandLine;
  };
  const Case cases[] = {
      {{}, CommandAction::run, {}, {}, {}, false, ""},
      {{"a:"}, CommandAction::run, {}, {}, {}, false, "a:"},
      {{"--drive", "a=/media/floppy", "A"}, CommandAction::run, {{'A', "/media/floppy"}}, {}, {}, false, "A"},
      {{"--drive=b=/tmp/x=y", "--drive", "Q=/"}, CommandAction::run, {{'B', "/tmp/x=y"}, {'Q', "/"}}, {}, {}, false, ""},
      {{"--port", "LPT1=|lp -d office -o raw", "--port=lpt3=/dev/usb/lp0"}, CommandAction::run, {},
       {{1, "|lp -d office -o raw"}, {3, "/dev/usb/lp0"}}, {}, false, ""},
      {{"--home", "/home/u/cat", "--quiet", "/srv/disk one"}, CommandAction::run, {}, {}, "/home/u/cat", true,
       "/srv/disk one"},
      {{"--home=/h", "--home", "/later"}, CommandAction::run, {}, {}, "/later", false, ""},
      {{"--", "--quiet"}, CommandAction::run, {}, {}, {}, false, "--quiet"},
      {{"-"}, CommandAction::run, {}, {}, {}, false, "-"},
      {{"--version"}, CommandAction::showVersion, {}, {}, {}, false, ""},
      {{"-V"}, CommandAction::showVersion, {}, {}, {}, false, ""},
      {{"-h", "-V"}, CommandAction::showUsage, {}, {}, {}, false, ""},
      {{"--version", "--help"}, CommandAction::showUsage, {}, {}, {}, false, ""},
      {{"--help", "--echo-keys"}, CommandAction::showUsage, {}, {}, {}, false, ""},
      {{"--echo-keys", "--quiet"}, CommandAction::echoKeys, {}, {}, {}, true, ""},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    const CommandLine& result = *parsed.commandLine;
    const std::string context = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(result.action, c.action) << context;
    EXPECT_EQ(result.drives, c.drives) << context;
    EXPECT_EQ(result.ports, c.ports) << context;
    EXPECT_EQ(result.home, c.home) << context;
    EXPECT_EQ(result.quiet, c.quiet) << context;
    EXPECT_EQ(result.commandLine, c.commandLine) << context;
  }
}

TEST(CommandLine, WrongCommandLinesSayWhatIsWrong) {
  struct Case { Arguments arguments; const char* mentions; };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"A:", "--verbose"}, "unknown option '--verbose'"},
      {{"--drive"}, "'--drive' needs a value"},
      {{"--home"}, "'--home' needs a value"},
      {{"--home="}, "--home needs a directory"},
      {{"--drive", "AB=/x"}, "--drive needs L=PATH"},
      {{"--drive", "1=/x"}, "--drive needs L=PATH"},
      {{"--drive", "A="}, "--drive needs L=PATH"},
      {{"--drive", "\xC4=/x"}, "--drive needs L=PATH"},
      {{"--port", "LPT4=/x"}, "--port needs LPTn=TARGET"},
      {{"--port", "LPT1="}, "--port needs LPTn=TARGET"},
      {{"--port", "COM1=/x"}, "--port needs LPTn=TARGET"},
      {{"--quiet=yes"}, "'--quiet' takes no value"},
      {{"--help=me"}, "'--help' takes no value"},
      {{"-H"}, "unknown option '-H'"},
      {{"A:", "extra"}, "only one DRIVE or PATH may be given: 'A:' and 'extra'"},
      {{"/srv/one", "--quiet", "/srv/two"}, "only one DRIVE or PATH"},
      {{"--", "A", "--quiet"}, "only one DRIVE or PATH"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_FALSE(parsed.commandLine) << c.mentions;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line: " << parsed.error;
  }
}

TEST(CommandLine, UsageNamesEveryOptionButTheDiagnosticOne) {
  const std::string usage = usageText();
  for (const char* option :
       {"--drive L=PATH", "--port LPTn=TARGET", "--home DIR", "--quiet", "-h, --help", "-V, --version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(usage.find("--echo-keys"), std::string::npos);
  EXPECT_EQ(shortUsageText().rfind("Usage: catlabel", 0), 0u);
}

}  // namespace
}  // namespace catlabel
