#pragma once
// A printer port in memory, for tests: what each port received, the jobs
// ended and given up, and faults on demand.
#include <array>
#include <string>
#include <vector>

#include "platform/printer/printer_port.h"

namespace catlabel {

class MemoryPrinterPort : public PrinterPort {
 public:
  void setDefaultDirectory(const std::string& hostDirectory) override { defaultDirectory_ = hostDirectory; }
  void open(int port) override;
  void close() override { isOpen_ = false; }
  std::size_t writeSome(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() override {
    ++jobsAbandoned_;
    job_.clear();
  }

  // The next write takes the first `accepted` bytes, and the `times` writes
  // after it fail with the code: a printer that goes off part-way.
  void failWrites(int code, std::size_t accepted = 0, int times = 1);

  const std::string& bytes(int port = 0) const { return received_[static_cast<std::size_t>(port)]; }
  // Each ended job's bytes, in order, on whichever port it went to.
  const std::vector<std::string>& jobs() const { return jobs_; }
  // The language each ended job was announced in.
  const std::vector<PrinterLanguage>& jobLanguages() const { return jobLanguages_; }
  void setJobLanguage(PrinterLanguage language) override { language_ = language; }
  int jobsAbandoned() const { return jobsAbandoned_; }
  int port() const { return port_; }
  bool isOpen() const { return isOpen_; }
  int opens() const { return opens_; }
  const std::string& defaultDirectory() const { return defaultDirectory_; }

 private:
  std::array<std::string, printerPortCount> received_;
  std::vector<std::string> jobs_;
  std::vector<PrinterLanguage> jobLanguages_;
  PrinterLanguage language_ = PrinterLanguage::unknown;
  std::string job_;
  std::string defaultDirectory_;
  int port_ = 0;
  bool isOpen_ = false;
  int opens_ = 0;
  int jobsAbandoned_ = 0;
  int failureCode_ = 0;
  int failuresLeft_ = 0;
  std::size_t acceptedBeforeFailure_ = 0;
  bool partialPending_ = false;
};

}  // namespace catlabel
