#pragma once
// Printer ports whose target is "pdf:FILE" render their jobs to that PDF in
// the program itself, through the PDF module (see PdfTargetFile); the ports
// with any other target go to the port behind. The language of a job,
// dot-matrix codes or PCL, is the one last set for the jobs, taken at the
// job's first bytes; a job of no printer device (a printer command on the
// Screen or Disk device) keeps the language of the job before it.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/pdf_target_file.h"
#include "pdf/stream_interpreter.h"
#include "platform/printer/printer_port.h"

namespace catlabel::pdf {

inline constexpr std::string_view pdfTargetPrefix = "pdf:";

// The file of a "pdf:FILE" target, "~/" standing for the home folder;
// nothing for other targets. The file is empty when the target names none.
std::optional<std::string> pdfTargetFile(std::string_view target);

class PdfPrinterPort : public PrinterPort {
 public:
  // The targets of LPT1..LPT3 as given; `behind` takes the ports that have
  // no pdf: target. The renderer may be missing only when no port has one.
  PdfPrinterPort(PrinterPort& behind, const std::array<std::string, printerPortCount>& targets,
                 const PdfModule* renderer);

  void setDefaultDirectory(const std::string& hostDirectory) override { behind_.setDefaultDirectory(hostDirectory); }
  void open(int port) override;
  void close() override;
  std::size_t writeSome(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() override;
  void setJobLanguage(PrinterLanguage language) override;

 private:
  PdfTargetFile* selectedFile() const;

  PrinterPort& behind_;
  // One file however many ports name it, so that no port's jobs replace another's.
  std::map<std::string, std::unique_ptr<PdfTargetFile>> files_;
  std::array<PdfTargetFile*, printerPortCount> portFiles_{};
  std::optional<StreamKind> jobLanguage_;
  int port_ = 0;
  bool selected_ = false;
};

}  // namespace catlabel::pdf
