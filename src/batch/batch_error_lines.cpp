#include "batch/batch_error_lines.h"

#include "base/program_identity.h"
#include "batch/batch_run.h"
#include "core/program.h"
#include "errors/printer_wait.h"
#include "app/command_line.h"
#include "output/progress_counts.h"
#include "platform/io/io_error.h"
#include "platform/io/message_escapes.h"
#include "platform/printer/printer_port.h"

namespace catlabel {

namespace {

std::string printerName(const Program& program) { return "the printer on " + portName(program.settings.printerPort); }

std::string printerFault(const Program& program, int code) {
  switch (code) {
    case errorCode::deviceUnavailable: return printerName(program) + " is unavailable";
    case errorCode::outOfPaper: return printerName(program) + " is out of paper";
    default: return printerName(program) + " has a fault";
  }
}

}  // namespace

void BatchErrorLines::startSource(std::string source) {
  source_ = escapedForMessage(source);
  failed_ = false;
}

void BatchErrorLines::progress(Program& program) {
  constexpr double quietSeconds = 1;
  // Asked once per entry: without a line to show, the clock is not read.
  if (!showProgress_) return;
  const double now = program.console.timeOfDay();
  double elapsed = now - program.run.progressStart;
  if (elapsed < 0) elapsed += 24 * 60 * 60;  // past midnight
  if (elapsed < quietSeconds || now == progressShownAt_) return;
  progressShownAt_ = now;
  std::string line = std::string(diagnosticPrefix) + source_ + ": " + progressCountsText(program);
  const std::size_t width = line.size();
  if (width < progressWidth_) line.append(progressWidth_ - width, ' ');
  errors_ << '\r' << line << std::flush;
  progressWidth_ = width;
}

void BatchErrorLines::endProgress() {
  if (progressWidth_ == 0) return;
  errors_ << '\r' << std::string(progressWidth_, ' ') << '\r' << std::flush;
  progressWidth_ = 0;
  progressShownAt_ = -1;
}

void BatchErrorLines::sourceRefused(const std::string& reason, bool namesSource) {
  endProgress();
  errors_ << diagnosticPrefix + (namesSource ? std::string{} : source_ + ": ") + escapedForMessage(reason) + '\n'
          << std::flush;
  failed_ = true;
}

void BatchErrorLines::failed(const Program& program, const std::string& what, int code, Step step) {
  endProgress();
  std::string detail = program.errors.failureDetail;
  // The cause that the printer box names, when the detail does not say it.
  if (const std::string& cause = program.errors.failureCause; !cause.empty() && !detail.ends_with(cause))
    detail += (detail.empty() ? "" : ": ") + cause;
  errors_ << diagnosticPrefix + source_ + ": " + escapedForMessage(what) +
                 (detail.empty() ? "" : ": " + escapedForMessage(detail)) + " (error " + std::to_string(code) +
                 ", step " + std::to_string(stepNumber(step)) + ")\n"
          << std::flush;
  failed_ = true;
}

std::string BatchErrorLines::reportName(const Program& program) const {
  if (run_.reportOutput == "-") return "standard output";
  if (!run_.reportOutput.empty()) return escapedForMessage(run_.reportOutput);
  const std::string& name = program.errors.reportFileName;
  return escapedForMessage(program.disk.hostPath(name).value_or(name));
}

// The same wait as on the screen: tried again every clock tick until the
// printer time-out.
bool BatchErrorLines::printerWaitRetries(Program& program) {
  const PrinterWaitTurn turn = nextPrinterWaitTurn(program);
  if (turn.remaining <= 0) return false;
  if (turn.started && showProgress_) {
    endProgress();
    errors_ << diagnosticPrefix + source_ + ": waiting " + std::to_string(program.errors.printerTimeout) +
                   " seconds for " + printerName(program) + '\n'
            << std::flush;
  }
  program.console.waitTicks(1);
  return true;
}

bool BatchErrorLines::printerGivenUp(Program& program, int code, Step step) {
  failed(program, printerFault(program, code), code, step);
  return true;
}

void BatchErrorLines::driveProblem(Program& program, std::string_view drive, int code, Step step) {
  if (step == Step::runReportFile)
    failed(program, "the report file " + reportName(program) + " cannot be written", code, step);
  else
    failed(program, "problem with drive " + std::string(drive), code, step);
}

void BatchErrorLines::writeProtected(Program& program, std::string_view drive, int code, Step step) {
  if (step == Step::runReportFile)
    failed(program, "the report file " + reportName(program) + " is write-protected", code, step);
  else
    failed(program, "drive " + std::string(drive) + " is write-protected", code, step);
}

bool BatchErrorLines::diskFullGivenUp(Program& program, std::string_view drive, int code, Step step) {
  if (step == Step::runReportFile)
    failed(program, "the disk of the report file " + reportName(program) + " is full", code, step);
  else
    failed(program, "the disk in drive " + std::string(drive) + " is full", code, step);
  return true;
}

void BatchErrorLines::generalError(Program& program, int code, Step step) {
  failed(program, "unexpected error", code, step);
}

}  // namespace catlabel
