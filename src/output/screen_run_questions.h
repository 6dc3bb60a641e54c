#pragma once
// The print run's questions on the full screen: prompts and boxes that wait
// for the user's keys, and the keyboard polled for the stop key.
#include "output/run_questions.h"
#include "output/scroll_back.h"

namespace catlabel {

class ScreenRunQuestions : public RunQuestions {
 public:
  void driveNotFound(Program& program) override;
  std::string reportFileName(Program& program) override;
  std::unique_ptr<ReportTarget> reportTarget(Program& program) override;
  void listFormatOnLabels(Program& program) override;
  bool printTooWideLabel(Program& program) override;
  void labelSheetInUse(Program& program) override;
  void labelSheetRefused(Program& program, std::string_view screenText, const std::string& reason) override;
  std::optional<LabelChoice> labelPositionAndCopies(Program& program) override;
  void sleeveNotSuitable(Program& program) override;
  bool sleeveInserted(Program& program) override;
  Key stopKey(Program& program) override;
  RunStop pauseAnswer(Program& program) override;
  void screenListingRead(Program& program) override;
  void screenListingStarts(Program&) override { scrollBack_.clear(); }
  void screenListingLine(Program& program, int row) override;

 private:
  // The key that answers a prompt of the Screen listing; the keys that
  // scroll back through it are taken on the way.
  int answerAfterScrolling(Program& program);

  ScrollBack scrollBack_;
};

}  // namespace catlabel
