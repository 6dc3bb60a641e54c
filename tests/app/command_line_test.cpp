/*
 * Feeds argument lists to parseCommandLine and compares the outcome with tables of expected
 * results. A parse ends in one of two ways: commandLine is set and holds the action, mappings and
 * operands, or it is empty and error says why. The accepting tests therefore assert commandLine
 * before reading through it, while the refusing ones look for a fragment of error. The last test
 * checks the help texts instead.
 */
#include "app/command_line.h"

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
  // In --drive=b=/tmp/x=y the first = ends the option name, the next ends the letter, and the
  // rest, x=y included, is the path; b becomes 'B'. An operand keeps its case, so a: stays a:. A
  // repeated --home takes the later value, -- makes the following --quiet an operand, and a lone -
  // is an operand too. Usage wins over version in either order.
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
    // A refused row leaves the test here, so the dereference below never meets an empty result.
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    const CommandLine& result = *parsed.commandLine;
    // front() is undefined on an empty vector, and the first row has no arguments.
    const std::string context = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(result.action, c.action) << context;
    EXPECT_EQ(result.drives, c.drives) << context;
    EXPECT_EQ(result.ports, c.ports) << context;
    EXPECT_EQ(result.home, c.home) << context;
    EXPECT_EQ(result.quiet, c.quiet) << context;
    EXPECT_EQ(result.commandLine, c.commandLine) << context;
  }
}

// Long names go with either front end.
TEST(CommandLine, LongNamesAreForBothFrontEnds) {
  // Only the second list has --print, and front() tells the two apart in a failure message.
  for (const Arguments& arguments : {Arguments{"--long-names", "A"}, Arguments{"--print", "--long-names", "A"}}) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_TRUE(parsed.commandLine->longNames) << arguments.front();
  }
  // Without this counterpart, a parser that set longNames for every command line would pass.
  const ParsedCommandLine plain = parseCommandLine({"A"});
  ASSERT_TRUE(plain.commandLine);
  EXPECT_FALSE(plain.commandLine->longNames);
}

TEST(CommandLine, WrongCommandLinesSayWhatIsWrong) {
  struct Case { Arguments arguments; const char* mentions; };
  // A missing value and an empty one differ: --home runs out of arguments and needs a value, while
  // --home= has an empty one and needs a directory. In the last row -- turns --quiet into a second
  // operand, so the complaint is about operands.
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

// --print takes any number of SOURCEs and the options of a print run, in
// the order given; their values are read by the print run.
TEST(CommandLine, APrintRunTakesItsOptionsAndSeveralSources) {
  // A switch is recorded with an empty value, the same form that --title "" gives. Both --format 3
  // and --format 13 stay, in order, so that the later can win when they are applied. --drive,
  // --port, --home and --quiet leave runOptions empty, and A: is a source even ahead of --print.
  const struct {
    Arguments arguments;
    std::vector<std::string> sources;
    std::vector<RunOption> runOptions;
  } cases[] = {
      {{"--print", "A"}, {"A"}, {}},
      {{"A:", "--print", "/srv/one", "b.img"}, {"A:", "/srv/one", "b.img"}, {}},
      {{"--print", "--device", "disk", "--output=-", "--long-names", "A"},
       {"A"},
       {{"--device", "disk"}, {"--output", "-"}, {"--long-names", ""}}},
      {{"--print", "--title", "", "--sort=ext", "--descending", "--", "--odd name"},
       {"--odd name"},
       {{"--title", ""}, {"--sort", "ext"}, {"--descending", ""}}},
      {{"--print", "--format", "3", "--position", "5", "--copies", "2", "--format", "13", "C"},
       {"C"},
       {{"--format", "3"}, {"--position", "5"}, {"--copies", "2"}, {"--format", "13"}}},
      {{"--print", "--drive", "B=/tmp", "--port", "LPT2=/dev/null", "--home", "/h", "--quiet", "B"}, {"B"}, {}},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    EXPECT_EQ(parsed.commandLine->action, CommandAction::print);
    EXPECT_EQ(parsed.commandLine->arguments, c.sources);
    EXPECT_EQ(parsed.commandLine->runOptions, c.runOptions);
  }
  // In the second row disk is taken as the value of --device, which leaves no source. In the
  // fourth the error names --sort and not the earlier --long-names, which is valid without
  // --print.
  const struct {
    Arguments arguments;
    const char* mentions;
  } wrong[] = {
      {{"--print"}, "--print needs at least one SOURCE"},
      {{"--print", "--device", "disk"}, "--print needs at least one SOURCE"},
      {{"--device", "disk", "A"}, "option '--device' needs --print"},
      {{"A", "--long-names", "--sort=ext"}, "option '--sort' needs --print"},
      {{"--print", "A", "--format"}, "option '--format' needs a value"},
      {{"--print=yes", "A"}, "'--print' takes no value"},
      {{"--print", "--descending=yes", "A"}, "'--descending' takes no value"},
      {{"--print", "--colour", "A"}, "unknown option '--colour'"},
  };
  for (const auto& c : wrong) {
    const ParsedCommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_FALSE(parsed.commandLine) << c.mentions;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
  }
}

TEST(CommandLine, UsageNamesEveryOptionButTheDiagnosticOne) {
  const std::string usage = usageText();
  for (const char* option :
       {"--drive L=PATH", "--port LPTn=TARGET", "--home DIR", "--quiet", "-h, --help", "-V, --version",
        "--print [OPTION]... SOURCE...", "--device D", "--format N", "--sort KEY", "--descending", "--ascending",
        "--filespec SPEC", "--archives", "--no-archives", "--title TEXT", "--output FILE", "--position N",
        "--copies N", "--long-names"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // The parser accepts --echo-keys, as the first table shows, but the help must not mention it.
  EXPECT_EQ(usage.find("--echo-keys"), std::string::npos);
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(shortUsageText().rfind("Usage: catlabel", 0), 0u);
}

}  // namespace
}  // namespace catlabel
