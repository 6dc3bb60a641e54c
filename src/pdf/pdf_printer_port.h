#pragma once
// Printer ports whose target the program itself serves: "pdf:FILE" renders
// the jobs to that PDF through the PDF module (see PdfTargetFile), and
// "cups:" or "cups:QUEUE" sends them to a CUPS queue (see CupsTarget). LPT1
// without a target of its own is "cups:" when CUPS has a default
// destination, asked at each job, and otherwise its file; the ports with any
// other target go to the port behind. The language of a job, dot-matrix
// codes or PCL, is the one last set for the jobs, taken at the job's first
// bytes; a job of no printer device (a printer command on the Screen or Disk
// device) keeps the language of the job before it.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/cups_target.h"
#include "pdf/pdf_target_file.h"
#include "pdf/stream_interpreter.h"
#include "platform/printer/printer_port.h"

namespace catlabel::pdf {

inline constexpr std::string_view pdfTargetPrefix = "pdf:";

// The file of a "pdf:FILE" target, "~/" standing for the home folder;
// nothing for other targets. The file is empty when the target names none.
std::optional<std::string> pdfTargetFile(std::string_view target);
// The queue of a "cups:QUEUE" target, empty for "cups:"; nothing for others.
std::optional<std::string> cupsTargetQueue(std::string_view target);

class PdfPrinterPort : public PrinterPort {
 public:
  // The targets of LPT1..LPT3 as given; `behind` takes the ports that have
  // no pdf: or cups: target. The renderer may be missing only when no port
  // has a pdf: target; a CUPS queue that needs one then loads the module.
  PdfPrinterPort(PrinterPort& behind, const std::array<std::string, printerPortCount>& targets,
                 const PdfModule* renderer);

  // Where the pdf: targets keep the journals of their jobs (PdfTargetFile);
  // without one, each run of the program starts its PDFs afresh.
  void setJournalDirectory(const std::string& directory);
  void setDefaultDirectory(const std::string& hostDirectory) override;
  void open(int port) override;
  void close() override;
  std::size_t writeSome(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() override;
  void setJobLanguage(PrinterLanguage language) override;
  void setJobTitle(const std::string& title) override { title_ = title; }
  void holdDocuments(bool hold) override;
  std::string takeDefaultFileUse() override;
  bool rendersPages(int port) const override;

 private:
  PdfTargetFile* selectedFile() const;
  // The CUPS target of the job under way, if it goes to CUPS.
  CupsTarget* jobQueue();
  bool onDefaultLpt1() const { return port_ == 0 && lpt1ByDefault_; }
  void jobEnded() { defaultRouteKnown_ = false; }

  PrinterPort& behind_;
  // One file however many ports name it, so that no port's jobs replace another's.
  std::map<std::string, std::unique_ptr<PdfTargetFile>> files_;
  std::array<PdfTargetFile*, printerPortCount> portFiles_{};
  std::array<std::unique_ptr<CupsTarget>, printerPortCount> portQueues_{};
  // LPT1 without a target: the default destination or the file, per job.
  bool lpt1ByDefault_ = false;
  std::unique_ptr<CupsTarget> defaultQueue_;
  bool defaultRouteKnown_ = false;
  bool defaultRouteIsCups_ = false;
  std::string defaultDirectory_;
  bool defaultFileUsed_ = false;
  std::optional<StreamKind> jobLanguage_;
  StreamKind lastLanguage_ = StreamKind::dotMatrix;
  std::string title_;
  int port_ = 0;
  bool selected_ = false;
};

}  // namespace catlabel::pdf
