#pragma once
// The print run's questions in a run from the command line: each answer
// comes from the options; a question they do not answer ends the run of the
// source with BatchRefusal. Nobody is at the keyboard to stop a listing.
#include "batch/batch_error_lines.h"
#include "batch/batch_run.h"
#include "output/run_questions.h"

namespace catlabel {

class BatchRunQuestions : public RunQuestions {
 public:
  BatchRunQuestions(const BatchRun& run, BatchErrorLines& lines) : run_(run), lines_(lines) {}

  void driveNotFound(Program& program) override;
  std::string reportFileName(Program& program) override;
  std::unique_ptr<ReportTarget> reportTarget(Program& program) override;
  void listFormatOnLabels(Program& program) override;
  bool printTooWideLabel(Program& program) override;
  void labelSheetInUse(Program& program) override;
  void labelSheetRefused(Program& program, std::string_view screenText, const std::string& reason) override;
  std::optional<LabelChoice> labelPositionAndCopies(Program& program) override;
  void sleeveNotSuitable(Program& program) override;
  bool sleeveInserted(Program&) override { return true; }  // the run was started with it in the printer
  Key stopKey(Program&) override { return {}; }
  void listingProgress(Program& program) override { lines_.progress(program); }
  RunStop pauseAnswer(Program& program) override;
  void screenListingRead(Program& program) override;

 private:
  const BatchRun& run_;
  BatchErrorLines& lines_;
};

}  // namespace catlabel
