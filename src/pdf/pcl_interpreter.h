#pragma once
// The PCL subset the program's laser commands, title emphasis, label-placer
// setups and soft-font download use, acted on as a LaserJet would: reset,
// font selection by pitch, point size, style and weight, orientation, top
// margin, text length and perforation skip, line spacing, left and right
// margins, cursor rows and columns, and the control codes. Everything else is
// parsed whole and skipped; unknown commands are reported once.
#include <algorithm>
#include <utility>
#include <vector>

#include "pdf/pcl_parser.h"
#include "pdf/stream_interpreter.h"

namespace catlabel::pdf {

class PclInterpreter : public StreamInterpreter, private PclEvents {
 public:
  PclInterpreter(PrintedPages& pages, Notices& notices);
  void feed(std::string_view bytes) override { parser_.feed(bytes); }
  void finish() override { parser_.finish(); }

 private:
  using Action = void (PclInterpreter::*)(const PclCommand&);
  struct Binding {
    char parameterized;
    char group;
    char letter;  // 0: every letter of the group
    Action action;  // nothing: a known command that changes nothing on paper
  };
  static const std::vector<Binding>& bindings();

  void printable(std::uint8_t byte) override;
  void control(std::uint8_t byte) override;
  void twoCharacterCommand(std::uint8_t byte) override;
  void command(const PclCommand& command) override;
  void transparentByte(std::uint8_t byte) override { print(byte); }

  void orientation(const PclCommand& c);
  void topMargin(const PclCommand& c);
  void textLength(const PclCommand& c);
  void perforationSkip(const PclCommand& c) { perforationSkip_ = c.value != 0; }
  void lineSpacing(const PclCommand& c);
  void verticalMotionIndex(const PclCommand& c);
  void horizontalMotionIndex(const PclCommand& c);
  void paperSource(const PclCommand& c);
  void pageSize(const PclCommand& c);
  void leftOffset(const PclCommand& c);
  void topOffset(const PclCommand& c);
  void leftMargin(const PclCommand& c);
  void rightMargin(const PclCommand& c);
  void row(const PclCommand& c);
  void column(const PclCommand& c);
  void horizontalDecipoints(const PclCommand& c);
  void verticalDecipoints(const PclCommand& c);
  void horizontalUnits(const PclCommand& c);
  void verticalUnits(const PclCommand& c);
  void unitOfMeasure(const PclCommand& c);
  void lineTermination(const PclCommand& c);
  void endOfLineWrap(const PclCommand& c) { wrap_ = c.value == 0; }
  void cursorStack(const PclCommand& c);
  void pitchMode(const PclCommand& c);
  void pitch(const PclCommand& c);
  void pointSize(const PclCommand& c);
  void style(const PclCommand& c);
  void weight(const PclCommand& c) { bold_ = c.value > 0; }
  void spacing(const PclCommand& c);
  void printDirection(const PclCommand& c);
  void symbolSet(const PclCommand& c);
  void fontHeader(const PclCommand& c);
  void rasterGraphics(const PclCommand& c);
  void rectangleFill(const PclCommand& c);
  void rectangleWidthUnits(const PclCommand& c) { rectangleWidth_ = std::max(0.0, c.value) * pointsPerInch / unitsPerInch_; }
  void rectangleHeightUnits(const PclCommand& c) { rectangleHeight_ = std::max(0.0, c.value) * pointsPerInch / unitsPerInch_; }
  void rectangleWidthDecipoints(const PclCommand& c) { rectangleWidth_ = std::max(0.0, c.value) * 0.1; }
  void rectangleHeightDecipoints(const PclCommand& c) { rectangleHeight_ = std::max(0.0, c.value) * 0.1; }

  void reset();
  void defaultPageFormat();
  void textLengthFromTopMargin();
  void setPitch(double pitch);
  void print(std::uint8_t byte);
  bool fitsOnLine() const;
  void carriageReturn();
  void lineFeed();
  void moveDown(double distance);
  void formFeed();
  void newPage();
  double firstLine() const { return topMargin_ + 0.75 * vmi_; }
  void setX(double x);
  void setY(double y);
  double width() const { return logicalWidth(pages_.orientation(), pages_.paper()); }
  double length() const { return logicalLength(pages_.orientation(), pages_.paper()); }

  PrintedPages& pages_;
  Notices& notices_;
  PclParser parser_;

  double pitch_ = 10;
  double pointSize_ = 12;
  bool italic_ = false;
  bool bold_ = false;
  double hmi_ = 0;  // points a column
  double vmi_ = 0;  // points a line
  double topMargin_ = 0;
  double textBottom_ = 0;
  double leftMargin_ = 0;
  double rightMargin_ = 0;
  bool wrap_ = false;
  bool perforationSkip_ = true;
  int lineTermination_ = 0;
  double unitsPerInch_ = 300;
  double rectangleWidth_ = 0, rectangleHeight_ = 0;  // of the next rectangle fill
  double x_ = 0;  // left edge of the next character
  double y_ = 0;  // baseline
  std::vector<std::pair<double, double>> cursorStack_;
};

}  // namespace catlabel::pdf
