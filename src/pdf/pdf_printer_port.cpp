#include "pdf/pdf_printer_port.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/io/io_error.h"

namespace catlabel::pdf {

std::optional<std::string> pdfTargetFile(std::string_view target) {
  if (!target.starts_with(pdfTargetPrefix)) return std::nullopt;
  std::string file(target.substr(pdfTargetPrefix.size()));
  const char* home = std::getenv("HOME");
  if (file.starts_with("~/") && home != nullptr && *home != '\0') file.replace(0, 1, home);
  return file;
}

PdfPrinterPort::PdfPrinterPort(PrinterPort& behind, const std::array<std::string, printerPortCount>& targets,
                               const PdfModule* renderer)
    : behind_(behind) {
  for (std::size_t port = 0; port < targets.size(); ++port) {
    const std::optional<std::string> file = pdfTargetFile(targets[port]);
    if (!file) continue;
    if (renderer == nullptr) throw std::logic_error("a pdf: port without the PDF module");
    std::unique_ptr<PdfTargetFile>& shared = files_[*file];
    if (!shared) shared = std::make_unique<PdfTargetFile>(*file, *renderer);
    portFiles_[port] = shared.get();
  }
}

PdfTargetFile* PdfPrinterPort::selectedFile() const { return portFiles_[static_cast<std::size_t>(port_)]; }

void PdfPrinterPort::open(int port) {
  close();
  port_ = std::clamp(port, 0, printerPortCount - 1);
  selected_ = true;
  behind_.open(port_);
}

// Like a spooler command's, a job that the port is closed in prints nothing.
void PdfPrinterPort::close() {
  if (PdfTargetFile* file = selectedFile()) file->abandonJob();
  selected_ = false;
  behind_.close();
}

std::size_t PdfPrinterPort::writeSome(std::string_view bytes) {
  PdfTargetFile* file = selectedFile();
  if (!file) return behind_.writeSome(bytes);
  if (bytes.empty()) return 0;
  if (!selected_) throw IoError(errorCode::deviceUnavailable, "no printer port is open");
  return file->write(bytes, jobLanguage_.value_or(file->lastLanguage()));
}

void PdfPrinterPort::endJob() {
  if (PdfTargetFile* file = selectedFile(); file && selected_) return file->endJob();
  behind_.endJob();
}

void PdfPrinterPort::setJobLanguage(PrinterLanguage language) {
  switch (language) {
    case PrinterLanguage::dotMatrix: jobLanguage_ = StreamKind::dotMatrix; break;
    case PrinterLanguage::pcl: jobLanguage_ = StreamKind::pcl; break;
    case PrinterLanguage::unknown: jobLanguage_.reset(); break;
  }
}

void PdfPrinterPort::abandonJob() {
  if (PdfTargetFile* file = selectedFile()) return file->abandonJob();
  behind_.abandonJob();
}

}  // namespace catlabel::pdf
