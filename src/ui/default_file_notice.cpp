#include "ui/default_file_notice.h"

#include <string>

#include "core/program.h"
#include "screen/placed_text.h"
#include "screen/prompt_regions.h"

namespace catlabel {

namespace {

constexpr int noticeColumn = 24;
constexpr std::size_t noticeWidth = 28;
constexpr std::string_view noticeHead = "No printer: printed to file";

// The end of the path, which names the file: plain characters only.
std::string pathTail(std::string path) {
  for (char& c : path)
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 127) c = '?';
  if (path.size() <= noticeWidth) return path;
  return "..." + path.substr(path.size() - (noticeWidth - 3));
}

}  // namespace

void showDefaultFileNotice(Program& program) {
  const std::string file = program.printerChannel.takeDefaultFileUse();
  if (file.empty()) return;
  Console& console = program.console;
  console.setColour(colour::white, colour::red);
  drawBox(console, messageRegion::threeLines);
  printAt(console, 20, noticeColumn, noticeHead);
  printAt(console, 21, noticeColumn, pathTail(file));
  console.playSound(soundEffect::message);
  program.screen.messageTimer = console.timeOfDay();
}

}  // namespace catlabel
