/*
 * Turns the program's arguments into a CommandLine, or into one line that says what is wrong. The
 * work has two stages: the scanner hands over the arguments in order and the Parser stores what
 * they say, then parse checks which of them may go together, since an option can stand before or
 * after the one it belongs to. Options that choose what the program does compete by rank through
 * setAction, so their order matters only between equals. The first mistake ends the parsing, as
 * the false from fail is passed straight up. The usage texts are not built from the option tables,
 * so a change to one needs the same change in the other.
 */
#include "app/command_line.h"

#include <cctype>
#include <string_view>

#include "base/option_scanner.h"

namespace catlabel {

namespace {

constexpr std::string_view usageLine =
    "Usage: catlabel [--drive L=PATH]... [--port LPTn=TARGET]... [--home DIR] [--quiet] [--long-names]\n"
    "                [DRIVE | PATH]\n"
    "       catlabel --print [OPTION]... SOURCE...\n"
    "       catlabel --print [OPTION]... --from FILE\n"
    "       catlabel --find PATTERN | --disks | --duplicates | --forget N | --export FORMAT [--disk N]\n"
    "       catlabel --list-sheets [PATTERN]\n"
    "       catlabel --calibration-page SHEET\n";

// The options of a print run (--print), and whether each takes a value.
struct RunOptionName {
  std::string_view name;
  // Also decides whether an inline value is refused: --descending=1 is a mistake, while
  // --device=disk is not.
  bool takesValue;
};
// An entry here is enough for an option to be accepted and passed on in runOptions; its value is
// not checked in this parser.
constexpr RunOptionName runOptionNames[] = {
    {"--device", true},      {"--format", true},    {"--sort", true},        {"--descending", false},
    {"--ascending", false},  {"--filespec", true},  {"--archives", false},   {"--no-archives", false},
    {"--title", true},       {"--output", true},    {"--position", true},    {"--copies", true},
    {"--long-names", false}, {"--sheet", true},
};

// The catalogue's questions; one at a time.
constexpr RunOptionName queryNames[] = {
    {"--find", true}, {"--disks", false}, {"--duplicates", false}, {"--forget", true}, {"--export", true},
};

const RunOptionName* queryNamed(std::string_view name) {
  for (const RunOptionName& query : queryNames)
    if (query.name == name) return &query;
  return nullptr;
}

// A disk's number: digits only, from 1.
std::optional<int> diskNumber(const std::string& text) {
  // Nine digits at most, so the largest, 999999999, fits a 32-bit int and std::stoi cannot throw.
  // Signs and spaces are refused too, which std::stoi would let through at the front.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int number = std::stoi(text);
  // Zero in any length, such as 000, is refused here; 007 gives 7.
  return number > 0 ? std::optional(number) : std::nullopt;
}

const RunOptionName* runOptionNamed(std::string_view name) {
  for (const RunOptionName& option : runOptionNames)
    if (option.name == name) return &option;
  return nullptr;
}

// Collects what the options say into result while the scan runs; the other fields remember what
// the checks after the scan need. parseCommandLine fills the members by position, so their order
// here counts.
struct Parser {
  OptionScanner scanner;
  CommandLine result;
  std::string error;
  // Kept outside result.query because addQuery replaces that whole: in --disk 3 --export csv the
  // number comes first and would be lost.
  std::optional<int> diskGiven;
  // Stays set when an action of higher rank replaces print in result.action, so --print with
  // --find is refused even beside --help.
  bool printGiven = false;
  std::string collectionGiven;  // the last of --from, --jobs, --results and --skip-catalogued

  // Returns false so that a caller can report the mistake and stop the scan or the checks in one
  // statement.
  bool fail(std::string message) {
    error = diagnosticPrefix + std::move(message);
    return false;
  }

  // The value of "--name VALUE" or "--name=VALUE".
  std::optional<std::string> valueOf(std::string_view name, const std::optional<std::string>& inlineValue) {
    // The next argument is taken whatever it looks like: --title --quiet makes --quiet the title.
    std::optional<std::string> value = scanner.valueOf(inlineValue);
    // Missing means that the arguments have run out. An empty value, as in --home=, counts as
    // given, so the options that need text test for that themselves.
    if (!value) fail(needsValueText(name));
    return value;
  }

  bool drive(const std::string& value) {
    // Three characters at least, so the path is not empty. The casts keep std::isalpha defined for
    // bytes above 127, and the limit of 128 refuses letters that a locale might add.
    const bool letter = value.size() >= 3 && std::isalpha(static_cast<unsigned char>(value[0])) &&
                        static_cast<unsigned char>(value[0]) < 128 && value[1] == '=';
    if (!letter)
      return fail("--drive needs L=PATH, a drive letter A to Z and a directory or disk image: '" + value + "'");
    // a=/mnt/x gives drive A and /mnt/x; a letter given twice is stored twice, in order.
    result.drives.push_back({static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))), value.substr(2)});
    return true;
  }

  bool port(const std::string& value) {
    // Setting bit 0x20 folds a capital to its small letter, L (0x4C) to l (0x6C), so lpt2= and
    // LPT2= both pass. Six characters are the five of LPTn= and at least one of the target.
    const bool lpt = value.size() >= 6 && (value[0] | 0x20) == 'l' && (value[1] | 0x20) == 'p' &&
                     (value[2] | 0x20) == 't' && value[3] >= '1' && value[3] <= '3' && value[4] == '=';
    if (!lpt) return fail("--port needs LPTn=TARGET, with LPT1, LPT2 or LPT3: '" + value + "'");
    result.ports.push_back({value[3] - '0', value.substr(5)});
    return true;
  }

  bool home(const std::string& value) {
    if (value.empty()) return fail("--home needs a directory");
    result.home = value;
    return true;
  }

  // Options from the two tables leave before valueOf is called here, because addRunOption and
  // addQuery fetch the value themselves; a second call would swallow the next argument.
  bool option(const std::string& given) {
    const std::string argument = given == "-h" ? "--help" : given == "-V" ? "--version" : given;
    const auto [name, inlineValue] = splitOption(argument);
    const RunOptionName* runOption = runOptionNamed(name);
    const RunOptionName* query = queryNamed(name);
    // A new option with a value has to be named here or in a table as well as handled below, or it
    // is refused.
    const bool takesValue = name == "--drive" || name == "--port" || name == "--home" || name == "--catalogue" ||
                            name == "--disk" || name == "--calibration-page" || collectionOptionTakesValue(name) ||
                            (runOption && runOption->takesValue) || (query && query->takesValue);
    // Tested before the option takes effect, so --help=1 or --quiet=1 is a mistake and changes
    // nothing.
    if (!takesValue && inlineValue) return fail(takesNoValueText(name));
    if (name == "--help") return setAction(CommandAction::showUsage);
    if (name == "--version") return setAction(CommandAction::showVersion);
    if (name == "--echo-keys") return setAction(CommandAction::echoKeys);
    if (name == "--list-formats") return setAction(CommandAction::listFormats);
    if (name == "--print") {
      printGiven = true;
      return setAction(CommandAction::print);
    }
    if (name == "--list-sheets") return setAction(CommandAction::listSheets);
    // No return here: the name is also in runOptionNames, so the next line stores it in
    // runOptions, and parse lets it pass there without --print.
    if (name == "--long-names") result.longNames = true;  // a print run reads it among its options too
    if (runOption) return addRunOption(*runOption, inlineValue);
    if (query) return addQuery(*query, inlineValue);
    if (name == "--no-record") {
      result.record = false;
      return true;
    }
    if (name == "--skip-catalogued") {
      collectionGiven = name;
      result.collection.skipCatalogued = true;
      return true;
    }
    if (name == "--quiet") {
      result.quiet = true;
      return true;
    }
    // The known options without a value have returned by now, so what is left without one is
    // unknown.
    if (!takesValue) return fail(unknownOptionText(argument));
    const std::optional<std::string> value = valueOf(name, inlineValue);
    if (!value) return false;
    if (name == "--drive") return drive(*value);
    if (name == "--port") return port(*value);
    if (name == "--catalogue") return cataloguePath(*value);
    if (name == "--disk") return queryDisk(*value);
    if (name == "--calibration-page") return calibrationPage(*value);
    if (collectionOptionTakesValue(name)) return collectionOption(name, *value);
    // Only --home is left. An option added to takesValue but given no line above would be taken
    // for the home directory.
    return home(*value);
  }

  bool calibrationPage(const std::string& value) {
    if (value.empty()) return fail("--calibration-page needs the name of a label sheet");
    result.calibrationSheet = value;
    return setAction(CommandAction::calibrationPage);
  }
  static bool collectionOptionTakesValue(std::string_view name) {
    return name == "--from" || name == "--jobs" || name == "--results";
  }

  bool collectionOption(std::string_view name, const std::string& value) {
    collectionGiven = std::string(name);
    if (value.empty()) return fail(std::string(name) + " needs a file name");
    if (name == "--from") result.collection.sourcesFile = value;
    if (name == "--results") result.collection.resultsFile = value;
    if (name != "--jobs") return true;
    // Four digits at most, so 0 to 9999 pass and 10000 is refused; the limit also keeps std::stoi
    // from overflowing, and the empty value was refused above.
    if (value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
      return fail("--jobs needs a number of worker processes, 0 for one per core: '" + value + "'");
    result.collection.jobs = std::stoi(value);
    return true;
  }

  bool cataloguePath(const std::string& value) {
    if (value.empty()) return fail("--catalogue needs the name of the catalogue file");
    result.catalogue = value;
    return true;
  }

  bool queryDisk(const std::string& value) {
    // Whether --export is there is not asked yet, as it may come later on the line.
    diskGiven = diskNumber(value);
    if (!diskGiven) return fail("--disk needs a disk's number, such as 3: '" + value + "'");
    return true;
  }

  bool addQuery(const RunOptionName& query, const std::optional<std::string>& inlineValue) {
    // The name is set once a question was taken, so the same one twice, --find a --find b, is
    // refused as well.
    if (!result.query.name.empty())
      return fail("only one of --find, --disks, --duplicates, --forget and --export may be given");
    std::string value;
    if (query.takesValue) {
      const std::optional<std::string> given = valueOf(query.name, inlineValue);
      if (!given) return false;
      value = *given;
    }
    result.query = {std::string(query.name), std::move(value), std::nullopt};
    return setAction(CommandAction::query);
  }

  // Runs only when the question is the final action: with --find and --help together, these tests
  // are passed over.
  bool checkQuery() {
    CatalogueQuery& query = result.query;
    if (!result.arguments.empty()) return fail(query.name + " takes no SOURCE: '" + result.arguments[0] + "'");
    if (!result.runOptions.empty()) return fail("option '" + result.runOptions.front().name + "' needs --print");
    if (diskGiven && query.name != "--export") return fail("--disk goes with --export");
    query.disk = diskGiven;
    if (query.name == "--find" && query.value.empty()) return fail("--find needs a name or a pattern");
    if (query.name == "--forget" && !diskNumber(query.value))
      return fail("--forget needs a disk's number, such as 3: '" + query.value + "'");
    if (query.name == "--export" && query.value != "csv" && query.value != "jsonl")
      return fail("--export needs csv or jsonl: '" + query.value + "'");
    return true;
  }

  bool addRunOption(const RunOptionName& option, const std::optional<std::string>& inlineValue) {
    std::string value;
    if (option.takesValue) {
      const std::optional<std::string> given = valueOf(option.name, inlineValue);
      if (!given) return false;
      value = *given;
    }
    // Repeats are kept, in the order given: --sort name --sort size gives two entries.
    result.runOptions.push_back({std::string(option.name), std::move(value)});
    return true;
  }

  // --help wins over --version, and both over everything else.
  static int precedence(CommandAction action) {
    // Run is lowest and is also the starting action, so another action given replaces it. Print
    // and query are equal, but parse refuses the two together.
    switch (action) {
      case CommandAction::run: return 0;
      case CommandAction::print: return 1;
      case CommandAction::query: return 1;
      // This and the next two are equals, so the first one given holds.
      case CommandAction::listSheets: return 2;
      case CommandAction::calibrationPage: return 2;
      case CommandAction::echoKeys: return 2;
      case CommandAction::listFormats: return 3;
      case CommandAction::showVersion: return 4;
      case CommandAction::showUsage: return 5;
    }
    return 0;
  }

  bool setAction(CommandAction action) {
    // Strictly higher, so an equal one does not replace the first. --version --help goes from 4 to
    // 5 and shows the usage; the other way round, 5 stays.
    if (precedence(action) > precedence(result.action)) result.action = action;
    return true;
  }

  bool operand(const std::string& argument) {
    result.arguments.push_back(argument);
    return true;
  }

  bool parse() {
    if (!scanner.scan([this](const std::string& argument) { return option(argument); },
                      [this](const std::string& argument) { return operand(argument); }))
      return false;
    // The stored name is tested rather than the action, as the action holds just one of the two.
    if (printGiven && !result.query.name.empty())
      return fail(result.query.name + " cannot go with --print");
    // A print run leaves here, before the tests that refuse its options and a second operand.
    if (result.action == CommandAction::print) return checkPrintRun();
    if (!collectionGiven.empty() && result.action != CommandAction::print)
      return fail("option '" + collectionGiven + "' needs --print");
    if (result.action == CommandAction::query) return checkQuery();
    if (diskGiven) return fail("--disk goes with --export");
    if (result.action == CommandAction::calibrationPage && !result.arguments.empty())
      return fail("--calibration-page takes no DRIVE or PATH: '" + result.arguments[0] + "'");
    if (result.action == CommandAction::listSheets && result.arguments.size() > 1)
      return fail("--list-sheets takes one PATTERN at most: '" + result.arguments[0] + "' and '" + result.arguments[1] + "'");
    for (const RunOption& option : result.runOptions)
      if (option.name != "--long-names") return fail("option '" + option.name + "' needs --print");
    if (result.arguments.size() > 1)
      return fail("only one DRIVE or PATH may be given: '" + result.arguments[0] + "' and '" + result.arguments[1] + "'");
    if (!result.arguments.empty()) result.commandLine = result.arguments.front();
    return true;
  }

  // The sources come from the operands or from --from, so both together and neither are refused.
  bool checkPrintRun() {
    if (result.collection.sourcesFile && !result.arguments.empty())
      return fail("--from takes the place of SOURCE: '" + result.arguments[0] + "'");
    if (result.arguments.empty() && !result.collection.sourcesFile)
      return fail("--print needs at least one SOURCE: a drive letter, a directory or a disk image");
    return true;
  }
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  // The scanner refers to the caller's vector, which outlives this local parser.
  Parser parser{OptionScanner(arguments), {}, {}, {}, false, {}};
  if (!parser.parse()) return {std::nullopt, parser.error};
  // The error stays empty here, and on a mistake the CommandLine does, so a partly filled result
  // is not handed out.
  return {std::move(parser.result), {}};
}

std::string usageText() {
  return std::string(usageLine) +
         "\n"
         "Catalogues a disk and prints the catalogue as a list or a label.\n"
         "\n"
         "  DRIVE               the drive to catalogue, a letter such as A\n"
         "  PATH                a directory or disk image to catalogue; it gets the first\n"
         "                      free drive letter\n"
         "  --drive L=PATH      drive L: is the directory PATH, or the disk image PATH\n"
         "                      (FAT diskette or hard disk, ISO 9660 CD), read-only\n"
         "                      (repeatable)\n"
         "  --port LPTn=TARGET  printer port LPT1..LPT3 writes to a file or device, to\n"
         "                      a spooler command given as '|command', to a PDF\n"
         "                      given as 'pdf:FILE', or to a CUPS queue given as\n"
         "                      'cups:QUEUE' ('cups:' for the default) (repeatable)\n"
         "  --home DIR          keep the settings files in DIR\n"
         "  --quiet             no bell for the sound effects\n"
         "  --long-names        list the files' own long names rather than their 8.3\n"
         "                      names, for this run (N on the main screen switches\n"
         "                      and keeps the choice)\n"
         "  --no-record         keep this run's disks out of the catalogue\n"
         "  --catalogue FILE    the catalogue database (by default\n"
         "                      $XDG_DATA_HOME/catlabel/catalogue.sqlite), or a\n"
         "                      postgresql:// URL of a shared one\n"
         "  --list-sheets [PATTERN]\n"
         "                      list the label sheets of the templates whose name or\n"
         "                      description holds PATTERN, and end\n"
         "  --calibration-page SHEET\n"
         "                      print a ruled grid and the outlines of SHEET's labels\n"
         "                      to the saved printer port, and end\n"
         "  -h, --help          show this help and end\n"
         "  --list-formats      list the formats with their numbers and end\n"
         "  -V, --version       show the version and end\n"
         "\n"
         "With --print, each SOURCE (a drive letter, a directory or a disk image) is\n"
         "catalogued in turn and printed with the saved settings, without the screen.\n"
         "These options change the settings for this run only; nothing is saved:\n"
         "  --device D          disk, nonlaser, laser, avery or sleeve (screen needs\n"
         "                      the full screen)\n"
         "  --format N          the format, 1 to 39 (the Format parameter's order;\n"
         "                      catlabel --list-formats names them)\n"
         "  --sort KEY          name, ext, size, date or none\n"
         "  --descending, --ascending\n"
         "                      the sort direction\n"
         "  --filespec SPEC     the files to list, such as *.EXE\n"
         "  --archives, --no-archives\n"
         "                      list the members of archives, or do not\n"
         "  --title TEXT        the title of the list\n"
         "  --output FILE       Disk: append the listing to FILE; - is standard output\n"
         "  --position N        Avery-Laser: the position of the first label\n"
         "  --copies N          Avery-Laser: the copies of each label\n"
         "  --sheet NAME        Avery-Laser: the label sheet, from catlabel --list-sheets\n"
         "                      (printed through a pdf: or cups: port)\n"
         "  --long-names        the files' own long names (a Disk listing is UTF-8)\n"
         "For a whole collection:\n"
         "  --from FILE         the sources, one a line, from FILE (- is standard input)\n"
         "  --jobs N            catalogue in N processes side by side, 0 for one per\n"
         "                      core; the output is as with one\n"
         "  --results FILE      one JSON line per SOURCE: its disk, files, status, time\n"
         "  --skip-catalogued   pass over a disk already in the catalogue unchanged\n"
         "The exit status is 0 when every SOURCE was printed, 1 when one failed and 2\n"
         "for a wrong command line.\n"
         "\n"
         "A print run that reaches its end keeps its disk in the catalogue. Asking it:\n"
         "  --find PATTERN      the files whose name matches: a glob such as *.doc or\n"
         "                      chap?1*, or text found anywhere in the name, in any\n"
         "                      case; exit status 1 when none is found\n"
         "  --disks             the disks in the catalogue, with their numbers\n"
         "  --duplicates        files of the same name and size on more than one disk\n"
         "  --forget N          remove disk N from the catalogue\n"
         "  --export csv|jsonl  every entry with its disk, in UTF-8, to standard output\n"
         "  --disk N            with --export: disk N only\n"
         "A catalogue that cannot be read ends these with status 3.\n";
}

// Starts with the same lines as the help, so a mistake shows the forms without the long text.
std::string shortUsageText() { return std::string(usageLine) + "Try 'catlabel --help' for more.\n"; }

}  // namespace catlabel
