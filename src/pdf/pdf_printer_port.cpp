#include "pdf/pdf_printer_port.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/io/io_error.h"
#include "platform/printer/cups_queue.h"
#include "platform/printer/host_printer_port.h"

namespace catlabel::pdf {

std::optional<std::string> pdfTargetFile(std::string_view target) {
  if (!target.starts_with(pdfTargetPrefix)) return std::nullopt;
  std::string file(target.substr(pdfTargetPrefix.size()));
  const char* home = std::getenv("HOME");
  if (file.starts_with("~/") && home != nullptr && *home != '\0') file.replace(0, 1, home);
  return file;
}

std::optional<std::string> cupsTargetQueue(std::string_view target) {
  if (!target.starts_with(cupsTargetPrefix)) return std::nullopt;
  return std::string(target.substr(cupsTargetPrefix.size()));
}

PdfPrinterPort::PdfPrinterPort(PrinterPort& behind, const std::array<std::string, printerPortCount>& targets,
                               const PdfModule* renderer)
    : behind_(behind) {
  const RendererSource rendererSource = [renderer]() -> const PdfModule& {
    return renderer ? *renderer : loadPdfModule();
  };
  for (std::size_t port = 0; port < targets.size(); ++port) {
    if (const std::optional<std::string> queue = cupsTargetQueue(targets[port]))
      portQueues_[port] = std::make_unique<CupsTarget>(*queue, rendererSource);
    const std::optional<std::string> file = pdfTargetFile(targets[port]);
    if (!file) continue;
    if (renderer == nullptr) throw std::logic_error("a pdf: port without the PDF module");
    std::unique_ptr<PdfTargetFile>& shared = files_[*file];
    if (!shared) shared = std::make_unique<PdfTargetFile>(*file, *renderer);
    portFiles_[port] = shared.get();
  }
  lpt1ByDefault_ = targets[0].empty();
  if (lpt1ByDefault_) defaultQueue_ = std::make_unique<CupsTarget>(std::string(), rendererSource);
}

void PdfPrinterPort::setDefaultDirectory(const std::string& hostDirectory) {
  defaultDirectory_ = hostDirectory;
  behind_.setDefaultDirectory(hostDirectory);
}

void PdfPrinterPort::setJournalDirectory(const std::string& directory) {
  for (auto& [path, file] : files_) file->setJournalDirectory(directory);
}

PdfTargetFile* PdfPrinterPort::selectedFile() const { return portFiles_[static_cast<std::size_t>(port_)]; }

CupsTarget* PdfPrinterPort::jobQueue() {
  if (CupsTarget* own = portQueues_[static_cast<std::size_t>(port_)].get()) return own;
  if (!onDefaultLpt1()) return nullptr;
  if (!defaultRouteKnown_) {
    defaultRouteIsCups_ = cupsHasDefaultDestination();
    defaultRouteKnown_ = true;
  }
  return defaultRouteIsCups_ ? defaultQueue_.get() : nullptr;
}

void PdfPrinterPort::open(int port) {
  close();
  port_ = std::clamp(port, 0, printerPortCount - 1);
  selected_ = true;
  behind_.open(port_);
}

// Like a spooler command's, a job that the port is closed in prints nothing.
void PdfPrinterPort::close() {
  jobEnded();
  if (PdfTargetFile* file = selectedFile()) file->abandonJob();
  if (CupsTarget* own = portQueues_[static_cast<std::size_t>(port_)].get()) own->abandonJob();
  if (defaultQueue_) defaultQueue_->abandonJob();
  selected_ = false;
  behind_.close();
}

std::size_t PdfPrinterPort::writeSome(std::string_view bytes) {
  PdfTargetFile* file = selectedFile();
  CupsTarget* queue = file || !selected_ ? nullptr : jobQueue();
  if (!file && !queue) {
    const std::size_t taken = behind_.writeSome(bytes);
    if (taken > 0 && onDefaultLpt1()) defaultFileUsed_ = true;
    return taken;
  }
  if (bytes.empty()) return 0;
  if (!selected_) throw IoError(errorCode::deviceUnavailable, "no printer port is open");
  if (queue) return queue->write(bytes, jobLanguage_.value_or(lastLanguage_));
  return file->write(bytes, jobLanguage_.value_or(file->lastLanguage()));
}

void PdfPrinterPort::endJob() {
  if (PdfTargetFile* file = selectedFile(); file && selected_) return file->endJob();
  // A job that went nowhere yet has not chosen its way: it ends behind.
  CupsTarget* queue = selected_ && (!onDefaultLpt1() || defaultRouteKnown_) ? jobQueue() : nullptr;
  if (queue)
    queue->endJob(title_);
  else
    behind_.endJob();
  jobEnded();
}

void PdfPrinterPort::setJobLanguage(PrinterLanguage language) {
  switch (language) {
    case PrinterLanguage::dotMatrix: jobLanguage_ = StreamKind::dotMatrix; break;
    case PrinterLanguage::pcl: jobLanguage_ = StreamKind::pcl; break;
    case PrinterLanguage::unknown: jobLanguage_.reset(); break;
  }
  if (jobLanguage_) lastLanguage_ = *jobLanguage_;
}

void PdfPrinterPort::abandonJob() {
  jobEnded();
  if (PdfTargetFile* file = selectedFile()) return file->abandonJob();
  if (CupsTarget* own = portQueues_[static_cast<std::size_t>(port_)].get()) return own->abandonJob();
  if (onDefaultLpt1()) defaultQueue_->abandonJob();
  behind_.abandonJob();
}

void PdfPrinterPort::holdDocuments(bool hold) {
  for (auto& [path, file] : files_) file->hold(hold);
  behind_.holdDocuments(hold);
}

std::string PdfPrinterPort::takeDefaultFileUse() {
  if (!defaultFileUsed_) return {};
  defaultFileUsed_ = false;
  return defaultPortTarget(0, defaultDirectory_);
}

}  // namespace catlabel::pdf

namespace catlabel::pdf {

// LPT1 without a target of its own counts as raw: whether CUPS takes its
// next job is known only then.
bool PdfPrinterPort::rendersPages(int port) const {
  if (port < 0 || port >= printerPortCount) return false;
  const std::size_t index = static_cast<std::size_t>(port);
  return portFiles_[index] != nullptr || portQueues_[index] != nullptr;
}

}  // namespace catlabel::pdf
