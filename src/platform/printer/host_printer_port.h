#pragma once
// The printer ports on the host. A target is a file or device, opened for
// appending (created when missing) for each job, or "|command": a spooler
// command that is started for each job and given the end of its input when
// the job ends, so that it prints the job at once. No write blocks for long:
// a target that takes nothing for a while is "device unavailable".
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer/printer_port.h"

namespace catlabel {

struct HostPortTimes {
  double writeWaitSeconds = 0.5;   // a write that gets nothing out gives up after this
  double commandEndSeconds = 2.0;  // the end of a job waits this long for its command's verdict
};

class HostPrinterPort : public PrinterPort {
 public:
  // The targets of LPT1..LPT3; an empty one is the port's default.
  explicit HostPrinterPort(std::array<std::string, printerPortCount> targets, HostPortTimes times = {});
  ~HostPrinterPort() override;
  HostPrinterPort(const HostPrinterPort&) = delete;
  HostPrinterPort& operator=(const HostPrinterPort&) = delete;

  void setDefaultDirectory(const std::string& hostDirectory) override;
  void open(int port) override;
  void close() override;
  std::size_t writeSome(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() override;

  // The target the port writes to: its own, or the default.
  std::string target(int port) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The files LPT1.PRN, LPT2.PRN and LPT3.PRN in the directory. (LPT1 goes
// to CUPS instead when CUPS has a default destination: pdf_printer_port.h.)
std::string defaultPortTarget(int port, const std::string& directory);
// An executable of that name in a directory of the PATH.
bool commandOnPath(std::string_view name);

// Printer faults by the host's errno, for every kind of target. A write that
// fails: gone or not answering is "device unavailable", a full medium "out of
// paper", anything else a device fault. A target that cannot be opened is
// "device unavailable", unless its medium is full or failing.
int printerWriteFaultCode(int hostErrno);
int printerOpenFaultCode(int hostErrno);

}  // namespace catlabel
