#pragma once
// The six output devices and the one table of what each of them means: where
// the listing goes, which parameters apply to it, and the strings sent before
// and after a listing. Every rule about devices reads this table.
#include <string_view>

#include "core/parameter.h"
#include "platform/printer/printer_port.h"

namespace catlabel {

// The order of the Output Device parameter's values, as stored in CATLABEL.PRM.
enum class OutputDevice { nonLaserPrinter = 0, screen = 1, disk = 2, laserPrinter = 3, averyLaser = 4, sleeveOnLj3 = 5 };

inline constexpr int outputDeviceCount = 6;

enum class Destination { screen, reportFile, printerChannel };

// What a device sends around a listing on the printer channel.
enum class DeviceStrings {
  none,
  nonLaserCodes,   // before: nonLaserBefore, after: nonLaserAfter, for a compressed format
  laserCommands,   // before: laser commands 1 to 7 joined, after: command 8 when not empty
  labelPosition,   // before: the label placer's position command; after: the reset of a full sheet
  sleeveSetup,     // before: the label placer's sleeve setup; after: the printer reset
};

struct DeviceSpec {
  OutputDevice device;
  std::string_view name;  // the parameter's value text
  Destination destination;
  bool usesFormat;  // Format and Lines Per List apply
  bool usesBorder;  // Border Line Type applies
  DeviceStrings strings;
  PrinterLanguage language;  // what the device's printer speaks
};

const DeviceSpec& deviceSpec(OutputDevice device);

// The device of a stored number; nothing outside 0..5 is a device.
bool isDeviceNumber(int number);
OutputDevice deviceFromNumber(int number);
int deviceNumber(OutputDevice device);

inline bool isPrinterDevice(OutputDevice device) {
  return deviceSpec(device).destination == Destination::printerChannel;
}

// Whether the main-screen parameter can be selected on the device.
bool parameterApplies(OutputDevice device, Parameter parameter);

// The modeText of a run on the Screen and Disk devices; printers use the
// format's code.
inline constexpr std::string_view screenModeText = "SCREEN";
inline constexpr std::string_view fileModeText = "FILE";

}  // namespace catlabel
