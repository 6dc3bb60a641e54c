#include "core/output_device.h"

#include <array>

namespace catlabel {

namespace {

constexpr std::array<DeviceSpec, outputDeviceCount> deviceTable = {{
    {OutputDevice::nonLaserPrinter, "NonLaser Printer", Destination::printerChannel, true, true,
     DeviceStrings::nonLaserCodes, PrinterLanguage::dotMatrix},
    {OutputDevice::screen, "Screen", Destination::screen, false, true, DeviceStrings::none, PrinterLanguage::unknown},
    {OutputDevice::disk, "Disk", Destination::reportFile, false, false, DeviceStrings::none, PrinterLanguage::unknown},
    {OutputDevice::laserPrinter, "Laser Printer", Destination::printerChannel, true, true,
     DeviceStrings::laserCommands, PrinterLanguage::pcl},
    {OutputDevice::averyLaser, "Avery-Laser", Destination::printerChannel, true, true, DeviceStrings::labelPosition,
     PrinterLanguage::pcl},
    {OutputDevice::sleeveOnLj3, "Sleeve on LJ 3", Destination::printerChannel, true, true,
     DeviceStrings::sleeveSetup, PrinterLanguage::pcl},
}};

}  // namespace

const DeviceSpec& deviceSpec(OutputDevice device) { return deviceTable[static_cast<std::size_t>(device)]; }

bool isDeviceNumber(int number) { return number >= 0 && number < outputDeviceCount; }

OutputDevice deviceFromNumber(int number) {
  return isDeviceNumber(number) ? static_cast<OutputDevice>(number) : OutputDevice::nonLaserPrinter;
}

int deviceNumber(OutputDevice device) { return static_cast<int>(device); }

bool parameterApplies(OutputDevice device, Parameter parameter) {
  const DeviceSpec& spec = deviceSpec(device);
  switch (parameter) {
    case Parameter::format:
    case Parameter::linesPerList: return spec.usesFormat;
    case Parameter::borderType: return spec.usesBorder;
    default: return true;
  }
}

}  // namespace catlabel
