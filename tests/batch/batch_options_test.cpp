// The options of catlabel --print as a table: what each good value sets for
// the run, each wrong value refused in one line, and the options that do not
// go with the device.
#include "batch/batch_options.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/program.h"
#include "errors/error_handler.h"
#include "platform/console/memory_console.h"

namespace catlabel {
namespace {

std::vector<RunOption> optionsOf(std::initializer_list<std::pair<const char*, const char*>> given) {
  std::vector<RunOption> options;
  for (const auto& [name, value] : given) options.push_back({name, value});
  return options;
}

struct ProgramOnMemory {
  MemoryConsole console;
  DiskServices disk;
  Program program{console, disk, handleError};
};

TEST(BatchOptions, EachGoodValueSetsItsSettingForTheRun) {
  using Check = std::function<bool(const Program&, const BatchOptions&)>;
  const struct {
    std::vector<RunOption> options;
    Check holds;
  } cases[] = {
      {optionsOf({{"--device", "disk"}}), [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::disk; }},
      {optionsOf({{"--device", "NonLaser"}}),
       [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::nonLaserPrinter; }},
      {optionsOf({{"--device", "laser"}}), [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::laserPrinter; }},
      {optionsOf({{"--device", "avery"}}), [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::averyLaser; }},
      {optionsOf({{"--device", "sleeve"}}), [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::sleeveOnLj3; }},
      {optionsOf({{"--device", "screen"}}), [](const Program& p, auto&) { return p.settings.outputDevice == OutputDevice::screen; }},
      {optionsOf({{"--format", "1"}}), [](const Program& p, auto&) { return p.settings.formatNumber == 1; }},
      {optionsOf({{"--format", "39"}}), [](const Program& p, auto&) { return p.settings.formatNumber == 39; }},
      {optionsOf({{"--sort", "name"}}), [](const Program& p, auto&) { return p.settings.sortKey == SortKey::name; }},
      {optionsOf({{"--sort", "ext"}}), [](const Program& p, auto&) { return p.settings.sortKey == SortKey::extension; }},
      {optionsOf({{"--sort", "date"}}), [](const Program& p, auto&) { return p.settings.sortKey == SortKey::date; }},
      {optionsOf({{"--sort", "SIZE"}}), [](const Program& p, auto&) { return p.settings.sortKey == SortKey::size; }},
      {optionsOf({{"--sort", "none"}}), [](const Program& p, auto&) { return p.settings.sortKey == SortKey::noSort; }},
      {optionsOf({{"--descending", ""}}), [](const Program& p, auto&) { return p.settings.sortDirection == SortDirection::descending; }},
      {optionsOf({{"--descending", ""}, {"--ascending", ""}}), [](const Program& p, auto&) { return p.settings.sortDirection == SortDirection::ascending; }},
      {optionsOf({{"--filespec", " *.exe"}}), [](const Program& p, auto&) { return p.settings.fileSpec == "*.EXE"; }},
      {optionsOf({{"--filespec", "verylongname.text"}}), [](const Program& p, auto&) { return p.settings.fileSpec == "VERYLONG.TEX"; }},
      {optionsOf({{"--filespec", ""}}), [](const Program& p, auto&) { return p.settings.fileSpec == "*.*"; }},
      {optionsOf({{"--archives", ""}}), [](const Program& p, auto&) { return p.settings.listArchives; }},
      {optionsOf({{"--archives", ""}, {"--no-archives", ""}}), [](const Program& p, auto&) { return !p.settings.listArchives; }},
      {optionsOf({{"--title", "Spiele f\xC3\xBCr \xC2\xBD"}}),
       [](const Program& p, auto&) { return p.screen.listTitle == "Spiele f\x81r \xAB"; }},
      {optionsOf({{"--title", ""}}), [](const Program& p, auto&) { return p.screen.listTitle.empty(); }},
      {optionsOf({{"--output", "-"}}), [](auto&, const BatchOptions& o) { return o.run.reportOutput == "-"; }},
      {optionsOf({{"--output", "lists/a b.txt"}}), [](auto&, const BatchOptions& o) { return o.run.reportOutput == "lists/a b.txt"; }},
      {optionsOf({{"--position", "12"}}), [](auto&, const BatchOptions& o) { return o.run.labelPosition == 12; }},
      {optionsOf({{"--copies", "32767"}}), [](auto&, const BatchOptions& o) { return o.run.labelCopies == 32767; }},
      {optionsOf({{"--long-names", ""}}), [](auto&, const BatchOptions& o) { return o.run.longNames; }},
      {optionsOf({{"--format", "3"}, {"--format", "13"}}), [](const Program& p, auto&) { return p.settings.formatNumber == 13; }},
  };
  for (const auto& c : cases) {
    const ParsedBatchOptions parsed = parseBatchOptions(c.options);
    ASSERT_TRUE(parsed.options) << c.options.front().name << ": " << parsed.error;
    ProgramOnMemory memory;
    applyBatchOptions(*parsed.options, memory.program);
    EXPECT_TRUE(c.holds(memory.program, *parsed.options)) << c.options.front().name << " " << c.options.front().value;
  }
}

// Options not given leave the saved settings as they are.
TEST(BatchOptions, WithoutOptionsTheSavedSettingsStay) {
  ProgramOnMemory memory;
  CatalogSettings& settings = memory.program.settings;
  settings.outputDevice = OutputDevice::laserPrinter;
  settings.formatNumber = 17;
  settings.sortKey = SortKey::date;
  settings.sortDirection = SortDirection::descending;
  settings.fileSpec = "*.DOC";
  settings.listArchives = true;
  memory.program.screen.listTitle = "Kept";
  const CatalogSettings before = settings;
  applyBatchOptions(*parseBatchOptions({}).options, memory.program);
  EXPECT_EQ(settings.outputDevice, before.outputDevice);
  EXPECT_EQ(settings.formatNumber, 17);
  EXPECT_EQ(settings.sortKey, SortKey::date);
  EXPECT_EQ(settings.sortDirection, SortDirection::descending);
  EXPECT_EQ(settings.fileSpec, "*.DOC");
  EXPECT_TRUE(settings.listArchives);
  EXPECT_EQ(memory.program.screen.listTitle, "Kept");
}

TEST(BatchOptions, EachWrongValueIsRefusedInOneLine) {
  const struct {
    RunOption option;
    const char* mentions;
  } cases[] = {
      {{"--device", "printer"}, "--device needs screen, disk, nonlaser, laser, avery or sleeve: 'printer'"},
      {{"--device", ""}, "--device needs"},
      {{"--format", "0"}, "--format needs a whole number from 1 to 39: '0'"},
      {{"--format", "40"}, "'40'"},
      {{"--format", "8x"}, "'8x'"},
      {{"--format", "+8"}, "'+8'"},
      {{"--format", " 8"}, "' 8'"},
      {{"--format", "99999999999"}, "--format needs"},
      {{"--sort", "extension"}, "--sort needs name, ext, size, date or none: 'extension'"},
      {{"--filespec", "GAMES\\*.*"}, "--filespec names no directory"},
      {{"--filespec", "A:*.*"}, "--filespec names no drive"},
      {{"--filespec", "\"*.*\""}, "--filespec cannot hold a double quote"},
      {{"--filespec", "\xE2\x82\xAC.*"}, "outside code page 437"},
      {{"--title", "The \"best\" disk"}, "--title cannot hold a double quote"},
      {{"--title", "tab\there"}, "--title holds a character outside code page 437, or a control character"},
      {{"--title", "\xE2\x82\xAC 5"}, "outside code page 437"},
      {{"--title", "bad \xFF byte"}, "outside code page 437"},
      {{"--output", ""}, "--output needs a FILE"},
      {{"--position", "0"}, "--position needs a whole number from 1 to 12: '0'"},
      {{"--position", "13"}, "'13'"},
      {{"--position", "-5"}, "'-5'"},
      {{"--copies", "0"}, "--copies needs a whole number from 1 to 32767: '0'"},
      {{"--copies", "32768"}, "'32768'"},
      {{"--copies", "two"}, "'two'"},
  };
  for (const auto& c : cases) {
    const ParsedBatchOptions parsed = parseBatchOptions({c.option});
    EXPECT_FALSE(parsed.options) << c.option.name << " " << c.option.value;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.rfind("catlabel: ", 0), 0u) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

TEST(BatchOptions, OptionsThatDoNotGoWithTheDeviceAreNamed) {
  const struct {
    std::vector<RunOption> options;
    OutputDevice saved;
    const char* mentions;  // empty: they go together
  } cases[] = {
      {optionsOf({{"--output", "x"}}), OutputDevice::disk, ""},
      {optionsOf({{"--long-names", ""}, {"--device", "disk"}}), OutputDevice::laserPrinter, ""},
      {optionsOf({{"--position", "3"}, {"--copies", "2"}}), OutputDevice::averyLaser, ""},
      {optionsOf({}), OutputDevice::screen, "the saved Output Device is Screen, which needs the full screen"},
      {optionsOf({{"--device", "screen"}}), OutputDevice::disk, "the Output Device given is Screen"},
      {optionsOf({{"--output", "x"}}), OutputDevice::nonLaserPrinter,
       "--output is for the Disk device, and the saved Output Device is NonLaser Printer"},
      {optionsOf({{"--long-names", ""}, {"--device", "avery"}}), OutputDevice::disk, ""},  // every device
      {optionsOf({{"--copies", "2"}}), OutputDevice::disk, "--copies is for the Avery-Laser device"},
      {optionsOf({{"--position", "2"}, {"--device", "sleeve"}}), OutputDevice::averyLaser,
       "--position is for the Avery-Laser device, and the Output Device given is Sleeve on LJ 3"},
  };
  for (const auto& c : cases) {
    const BatchOptions options = *parseBatchOptions(c.options).options;
    ProgramOnMemory memory;
    memory.program.settings.outputDevice = c.saved;
    applyBatchOptions(options, memory.program);
    const std::string mismatch = deviceMismatch(options, memory.program);
    if (std::string(c.mentions).empty())
      EXPECT_EQ(mismatch, "");
    else
      EXPECT_NE(mismatch.find(c.mentions), std::string::npos) << mismatch;
  }
}

}  // namespace
}  // namespace catlabel
