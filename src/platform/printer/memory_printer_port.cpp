#include "platform/printer/memory_printer_port.h"

#include <algorithm>

#include "platform/io/io_error.h"

namespace catlabel {

void MemoryPrinterPort::open(int port) {
  port_ = port;
  isOpen_ = true;
  ++opens_;
}

void MemoryPrinterPort::failWrites(int code, std::size_t accepted, int times) {
  failureCode_ = code;
  failuresLeft_ = times;
  acceptedBeforeFailure_ = accepted;
  partialPending_ = accepted > 0;
}

std::size_t MemoryPrinterPort::writeSome(std::string_view bytes) {
  if (!isOpen_) throw IoError(errorCode::deviceUnavailable, "printer port not open");
  if (bytes.empty()) return 0;
  std::size_t taken = bytes.size();
  if (partialPending_) {
    partialPending_ = false;
    taken = std::min(taken, acceptedBeforeFailure_);
  } else if (failuresLeft_ > 0) {
    --failuresLeft_;
    throw IoError(failureCode_, "printer fault");
  }
  received_[static_cast<std::size_t>(port_)].append(bytes.substr(0, taken));
  job_.append(bytes.substr(0, taken));
  return taken;
}

void MemoryPrinterPort::endJob() {
  jobs_.push_back(job_);
  jobLanguages_.push_back(language_);
  job_.clear();
}

}  // namespace catlabel
