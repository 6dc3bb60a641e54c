#pragma once
// The error handler's cases in a run from the command line: the same table
// decides, and each case that would open a box writes one line instead (the
// source, what failed, the code and the step) and answers as a user who
// gives the failing source up would. The printer is waited for as on the
// screen, without the countdown.
#include <ostream>
#include <string>

#include "errors/error_handler.h"

namespace catlabel {

struct BatchRun;

class BatchErrorLines : public ErrorReporter {
 public:
  // Lines go to errors; progress (the printer wait) only when it is shown.
  BatchErrorLines(std::ostream& errors, const BatchRun& run, bool showProgress)
      : errors_(errors), run_(run), showProgress_(showProgress) {}

  // What the lines name from now on: a SOURCE, or start-up before the first.
  void startSource(std::string source);
  // Whether a line of this source said it failed.
  bool sourceFailed() const { return failed_; }
  // A failure that did not go through the table: the run refused, or the
  // source could not be made a drive.
  void sourceRefused(const std::string& reason, bool namesSource = false);

  // On a terminal, once a listing has taken a second: one line, written over
  // as the walk goes on, with the folders and files so far and the time.
  void progress(Program& program);
  // Blanks the progress line, so that the next line stands alone.
  void endProgress();

  bool printerWaitRetries(Program& program) override;
  bool printerGivenUp(Program& program, int code, Step step) override;
  void driveProblem(Program& program, std::string_view drive, int code, Step step) override;
  void writeProtected(Program& program, std::string_view drive, int code, Step step) override;
  bool diskFullGivenUp(Program& program, std::string_view drive, int code, Step step) override;
  bool takesDefaultReportName() override { return false; }
  void generalError(Program& program, int code, Step step) override;

 private:
  void failed(const Program& program, const std::string& what, int code, Step step);
  // The report file as the user knows it: the --output FILE, or the host
  // path of the default name.
  std::string reportName(const Program& program) const;

  std::ostream& errors_;
  const BatchRun& run_;
  bool showProgress_;
  std::string source_ = "start-up";
  bool failed_ = false;
  std::size_t progressWidth_ = 0;  // of the progress line shown, 0 for none
  double progressShownAt_ = -1;
};

}  // namespace catlabel
