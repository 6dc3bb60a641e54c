#pragma once
// The names every output is tried with under long names, and what each shows
// of them: whole in the report file (UTF-8); fitted to the screen's widest
// name column (14) and to a printer's or PDF's name cell (12) in code page
// 437, here written as UTF-8, with "~" before a kept extension.
#include <string>
#include <vector>

namespace catlabel::testing {

struct LongNameCase {
  std::string host;
  std::string report;
  std::string screen;
  std::string printer;
};

inline const std::vector<LongNameCase>& longNameCases() {
  static const std::string longest = std::string(251, 'a') + ".txt";  // 255 bytes, the most a host name holds
  static const std::vector<LongNameCase> cases = {
      {"report.txt", "report.txt", "report.txt    ", "report.txt  "},
      {"My Document.txt", "My Document.txt", "My Docume~.txt", "My Docu~.txt"},
      {"archive.tar.gz", "archive.tar.gz", "archive.tar.gz", "archive.~.gz"},
      {"no extension at all", "no extension at all", "no extension ~", "no extensio~"},
      {".profile", ".profile", ".profile      ", ".profile    "},
      {"\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 na\xC3\xAFve.txt", "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 na\xC3\xAFve.txt",
       "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9 n~.txt", "\xC3\x9Cn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9~.txt"},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "___.txt       ",
       "___.txt     "},  // CJK: outside code page 437
      {longest, longest, "aaaaaaaaa~.txt", "aaaaaaa~.txt"},
      {"bad\x1B[2Jname.txt", "bad_[2Jname.txt", "bad_[2Jna~.txt", "bad_[2J~.txt"},
      {"tab\there\r\x7F\xC2\x9B", "tab_here___", "tab_here___   ", "tab_here___ "},
      {"evil\xE2\x80\xAEtxt.exe", "evil_txt.exe", "evil_txt.exe  ", "evil_txt.exe"},
  };
  return cases;
}

}  // namespace catlabel::testing
