#pragma once
// What a print run asks whoever started it, and what it takes from them:
// the front end that starts the run hands it one of these. On the full
// screen each question is a prompt or a box that waits for a key; in a run
// from the command line the answers come from the options, and a question
// without one ends the run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/run_stop.h"
#include "output/report_target.h"
#include "platform/console/console.h"

namespace catlabel {

struct Program;

// Where the first copy of an Avery label goes, and how many copies.
struct LabelChoice {
  int position = 0;
  int copies = 1;
};

class RunQuestions {
 public:
  virtual ~RunQuestions() = default;

  // The run's drive cannot be read; the run ends when this returns.
  virtual void driveNotFound(Program& program) = 0;

  // The report file of a Disk run: its whole name, and where its listing is
  // appended.
  virtual std::string reportFileName(Program& program) = 0;
  virtual std::unique_ptr<ReportTarget> reportTarget(Program& program) = 0;

  // Avery-Laser: a list format cannot go on a label (the run ends when this
  // returns); a label too wide for the sheet's columns is printed if this
  // says so; the position and the copies of a first copy, nothing when the
  // user cancelled.
  virtual void listFormatOnLabels(Program& program) = 0;
  virtual bool printTooWideLabel(Program& program) = 0;
  virtual std::optional<LabelChoice> labelPositionAndCopies(Program& program) = 0;
  // Another run kept the label sheet for the whole wait: this one does not
  // print (the run ends when this returns).
  virtual void labelSheetInUse(Program& program) = 0;
  // The chosen template sheet cannot be printed (not found, or a port that
  // does not render pages): `screenText` fits a message box, `reason` says
  // it whole. The run ends when this returns.
  virtual void labelSheetRefused(Program& program, std::string_view screenText, const std::string& reason) = 0;

  // Sleeve on LJ 3: a format without a sleeve margin (the run ends when this
  // returns), and whether the sleeve is in the printer.
  virtual void sleeveNotSuitable(Program& program) = 0;
  virtual bool sleeveInserted(Program& program) = 0;

  // A key pressed to stop the listing or the series of copies; empty when
  // none was.
  virtual Key stopKey(Program& program) = 0;
  // Asked as often as stopKey while a file or printer listing runs, for
  // whoever shows its progress apart from the progress box.
  virtual void listingProgress(Program&) {}

  // The Screen device: at each full screen, whether the listing goes on,
  // goes on without pausing or stops; at its end, the user is done reading.
  virtual RunStop pauseAnswer(Program& program) = 0;
  virtual void screenListingRead(Program& program) = 0;
  // The Screen device's listing begins, and each of its lines is complete on
  // the row: what the user may scroll back through.
  virtual void screenListingStarts(Program&) {}
  virtual void screenListingLine(Program&, int /*row*/) {}
};

}  // namespace catlabel
