#pragma once
// What the three printer families share as they write a listing on the
// printer channel: the border characters and the sides of a bordered line,
// centred lines with the device's title emphasis, the figures, and pageLine,
// which counts the lines of a page listing and makes its page breaks.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/format_table.h"
#include "core/output_device.h"
#include "core/text_columns.h"

namespace catlabel {

struct Program;
struct RunValues;

class PrinterLines {
 public:
  PrinterLines(Program& program, TextColumns& out);

  Program& program;
  RunValues& run;
  TextColumns& out;
  const FormatSpec& format;
  const LayoutFamily family;
  const OutputDevice device;

  // The border character of a role (builtin::borderRow) in the run's style.
  char border(int row) const;
  // lineCount + 1.
  void count();

  // The sides of the next line of a bordered list: the cut marks where a
  // list ends (lineCount a multiple of pageLines), the side characters else.
  void setSides();
  char sideLeft = ' ';
  char sideRight = ' ';
  // A bordered line begun with sideLeft, and one ended with TAB(listWidth),
  // sideRight and the line end, each with the sides of the current count.
  void beginSidedLine();
  void endSidedLine();
  // side, TAB(listWidth), side and the line end: the plain sides.
  void emptyBorderedLine();
  // A line of the role's characters: the left end, leftMargin middle
  // characters and the right end.
  void borderLine(int leftRow, int middleRow, int rightRow);

  // centerText at centerTab, in the device's title emphasis; counts one
  // line. Nothing when the text is empty.
  void centerLine(bool withSides);
  std::string centerText;
  int centerTab = 0;

  // Counts one line of a page listing and breaks the page when it is full.
  void pageLine();

  // A figure through its picture, rounded when too wide, so that a frame
  // never breaks.
  static std::string figure(std::uint64_t value, std::string_view picture);
  // The listing's date and time, and its date alone.
  std::string dateTimeText() const;
  std::string dateText() const;
  // The files line: totalFiles, "Files   ", the date and time.
  std::string filesText() const;

 private:
  void pageBreak(int& lines);
  void emptyLines(int lines);
};

// Whether the count ends a list (a list of no lines never ends one).
bool endsList(int lineCount, int pageLines);

}  // namespace catlabel
