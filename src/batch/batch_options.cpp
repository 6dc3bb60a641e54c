#include "batch/batch_options.h"

#include <charconv>
#include <limits>
#include <span>
#include <string_view>

#include "base/program_identity.h"
#include "catalog/sorting.h"
#include "core/builtin_tables.h"
#include "core/catalog_settings.h"
#include "core/file_spec.h"
#include "core/label_sheet.h"
#include "core/program.h"
#include "core/sheet_choice.h"
#include "output/listing_texts.h"
#include "platform/io/ascii_case.h"
#include "platform/io/cp437.h"

namespace catlabel {

namespace {

struct NamedValue {
  std::string_view name;
  int value;
};

constexpr NamedValue deviceNames[] = {
    {"nonlaser", static_cast<int>(OutputDevice::nonLaserPrinter)}, {"screen", static_cast<int>(OutputDevice::screen)},
    {"disk", static_cast<int>(OutputDevice::disk)},                {"laser", static_cast<int>(OutputDevice::laserPrinter)},
    {"avery", static_cast<int>(OutputDevice::averyLaser)},         {"sleeve", static_cast<int>(OutputDevice::sleeveOnLj3)},
};
constexpr NamedValue sortNames[] = {
    {"name", static_cast<int>(SortKey::name)}, {"ext", static_cast<int>(SortKey::extension)},
    {"size", static_cast<int>(SortKey::size)}, {"date", static_cast<int>(SortKey::date)},
    {"none", static_cast<int>(SortKey::noSort)},
};

constexpr int lastFormat = maxFormatRows - 1;
constexpr int maxCopies = std::numeric_limits<short>::max();  // as many as the copies dialog takes

std::optional<int> namedValue(std::span<const NamedValue> names, std::string_view given) {
  const std::string lower = lowerAscii(given);
  for (const NamedValue& named : names)
    if (named.name == lower) return named.value;
  return std::nullopt;
}

// Digits only, from low to high.
std::optional<int> wholeNumber(std::string_view given, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), value);
  if (error != std::errc() || end != given.data() + given.size() || given.empty() || given[0] == '-' ||
      given[0] == '+' || value < low || value > high)
    return std::nullopt;
  return value;
}

class Reader {
 public:
  BatchOptions options;
  std::string error;
  std::optional<std::string> positionText;

  bool checkPosition() {
    if (!positionText) return true;
    const int last = options.sheet ? maxMapPositions : maxSheetPositions;
    std::optional<int> given;
    if (!number("--position", *positionText, 1, last, given)) return false;
    options.run.labelPosition = *given;
    options.positionGiven = true;
    return true;
  }

  bool read(const RunOption& option) {
    const std::string& name = option.name;
    const std::string& value = option.value;
    if (name == "--device") return device(value);
    if (name == "--format") return number(name, value, 1, lastFormat, options.formatNumber);
    if (name == "--sort") return sort(value);
    if (name == "--descending") return set(options.sortDirection, SortDirection::descending);
    if (name == "--ascending") return set(options.sortDirection, SortDirection::ascending);
    if (name == "--filespec") return fileSpec(value);
    if (name == "--archives") return set(options.listArchives, true);
    if (name == "--no-archives") return set(options.listArchives, false);
    if (name == "--title") return title(value);
    if (name == "--output") return output(value);
    if (name == "--position") return position(value);
    if (name == "--copies") return copies(value);
    if (name == "--sheet") return sheet(value);
    if (name == "--long-names") {
      options.run.longNames = true;
      return true;
    }
    return fail("unknown option '" + name + "'");
  }

 private:
  bool fail(std::string message) {
    error = diagnosticPrefix + std::move(message);
    return false;
  }

  template <typename Value>
  bool set(std::optional<Value>& field, Value value) {
    field = value;
    return true;
  }

  bool device(const std::string& value) {
    const std::optional<int> number = namedValue(deviceNames, value);
    if (!number) return fail("--device needs screen, disk, nonlaser, laser, avery or sleeve: '" + value + "'");
    options.device = deviceFromNumber(*number);
    return true;
  }

  bool sort(const std::string& value) {
    const std::optional<int> key = namedValue(sortNames, value);
    if (!key) return fail("--sort needs name, ext, size, date or none: '" + value + "'");
    return set(options.sortKey, static_cast<SortKey>(*key));
  }

  bool number(const std::string& name, const std::string& value, int low, int high, std::optional<int>& field) {
    const std::optional<int> parsed = wholeNumber(value, low, high);
    if (!parsed) {
      return fail(name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                  ": '" + value + "'");
    }
    return set(field, *parsed);
  }

  // As the Filespec field takes it: no double quote, no drive, no directory.
  bool fileSpec(const std::string& value) {
    const std::optional<std::string> bytes = utf8ToCp437(value);
    if (!bytes || value.find('"') != std::string::npos)
      return fail("--filespec cannot hold a double quote or a character outside code page 437: '" + value + "'");
    const FileSpecCheck check = normaliseFileSpec(*bytes, builtin::dirSpec);
    if (check.refusal == FileSpecCheck::Refusal::directory)
      return fail("--filespec names no directory: every directory is searched: '" + value + "'");
    if (check.refusal == FileSpecCheck::Refusal::drive)
      return fail("--filespec names no drive: the SOURCE is the drive: '" + value + "'");
    options.fileSpec = check.fileSpec;
    return true;
  }

  // As the Title for List field takes it: a double quote is refused, since
  // the title is kept between double quotes.
  bool title(const std::string& value) {
    if (value.find('"') != std::string::npos) return fail("--title cannot hold a double quote (\"): '" + value + "'");
    const std::optional<std::string> bytes = utf8ToCp437(value);
    if (!bytes) return fail("--title holds a character outside code page 437, or a control character: '" + value + "'");
    options.title = *bytes;
    return true;
  }

  bool output(const std::string& value) {
    if (value.empty()) return fail("--output needs a FILE, or - for standard output");
    options.run.reportOutput = value;
    return true;
  }

  // Checked once every option is read: a template sheet of --sheet has up to
  // 100 positions, the Avery sheets 12.
  bool position(const std::string& value) {
    positionText = value;
    options.positionGiven = true;
    return true;
  }


  bool sheet(const std::string& value) {
    if (value.empty()) return fail("--sheet needs the name of a label sheet; catlabel --list-sheets lists them");
    options.sheet = value;
    return true;
  }

  bool copies(const std::string& value) {
    std::optional<int> given;
    if (!number("--copies", value, 1, maxCopies, given)) return false;
    options.run.labelCopies = *given;
    options.copiesGiven = true;
    return true;
  }
};

template <typename Value>
void override(const std::optional<Value>& option, Value& setting) {
  if (option) setting = *option;
}

}  // namespace

ParsedBatchOptions parseBatchOptions(const std::vector<RunOption>& given) {
  Reader reader;
  for (const RunOption& option : given)
    if (!reader.read(option)) return {std::nullopt, reader.error};
  if (!reader.checkPosition()) return {std::nullopt, reader.error};
  return {std::move(reader.options), {}};
}

void applyBatchOptions(const BatchOptions& options, Program& program) {
  CatalogSettings& settings = program.settings;
  override(options.device, settings.outputDevice);
  override(options.formatNumber, settings.formatNumber);
  override(options.sortKey, settings.sortKey);
  override(options.sortDirection, settings.sortDirection);
  override(options.fileSpec, settings.fileSpec);
  override(options.listArchives, settings.listArchives);
  override(options.title, program.screen.listTitle);
}

std::string deviceMismatch(const BatchOptions& options, const Program& program) {
  const OutputDevice device = program.settings.outputDevice;
  const std::string given = options.device ? "the Output Device given" : "the saved Output Device";
  if (device == OutputDevice::screen)
    return given + " is Screen, which needs the full screen: give --device disk (--output - lists on standard "
                   "output) or a printer";
  if (device != OutputDevice::disk && !options.run.reportOutput.empty())
    return "--output is for the Disk device, and " + given + " is " + std::string(deviceSpec(device).name);
  if (device != OutputDevice::averyLaser && (options.positionGiven || options.copiesGiven))
    return std::string(options.positionGiven ? "--position" : "--copies") + " is for the Avery-Laser device, and " +
           given + " is " + std::string(deviceSpec(device).name);
  return {};
}

std::string chooseBatchSheet(const BatchOptions& options, Program& program) {
  const std::string problem = chooseLabelSheet(program, options.sheet.value_or(program.extra.sheet));
  if (program.settings.outputDevice != OutputDevice::averyLaser) {
    if (options.sheet) return "--sheet is for the Avery-Laser device";
    return {};  // a sheet of catlabel.conf matters only to labels
  }
  if (!problem.empty()) return problem;
  return templateSheetPortProblem(program);
}

}  // namespace catlabel
