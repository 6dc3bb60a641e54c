#include "output/device_strings.h"

#include "core/laser_commands.h"
#include "core/program.h"
#include "output/label_placer.h"

namespace catlabel {

namespace {

void sendLine(TextColumns& out, std::string_view bytes) {
  out.text(bytes);
  out.lineEnd();
}

}  // namespace

bool startDevice(Program& program, TextColumns& out, RunQuestions& questions) {
  RunValues& run = program.run;
  switch (deviceSpec(program.settings.outputDevice).strings) {
    case DeviceStrings::nonLaserCodes:
      if (!run.compressed) return true;
      sendLine(out, program.settings.codes.nonLaserBefore);
      run.lineCount = 1;  // the codes take a line of the list
      return true;
    case DeviceStrings::laserCommands:
      sendLine(out, buildLaserBefore(program.settings, program.settings.formatNumber));
      return true;
    case DeviceStrings::sleeveSetup:
      return setUpSleeve(program, out, questions);
    case DeviceStrings::labelPosition:
      sendLabelPosition(program, out);
      return true;
    case DeviceStrings::none:
      return true;
  }
  return true;
}

void endDevice(Program& program, TextColumns& out) {
  const CatalogSettings& settings = program.settings;
  switch (deviceSpec(settings.outputDevice).strings) {
    case DeviceStrings::nonLaserCodes:
      if (program.run.compressed) sendLine(out, settings.codes.nonLaserAfter);
      return;
    case DeviceStrings::laserCommands: {
      const std::string& reset = settings.laserCommands[static_cast<std::size_t>(settings.formatNumber)][laserCommandCount - 1];
      if (!reset.empty()) sendLine(out, reset);
      return;
    }
    case DeviceStrings::labelPosition:  // the label placer ends the run
    case DeviceStrings::sleeveSetup:
    case DeviceStrings::none:
      return;
  }
}

}  // namespace catlabel
