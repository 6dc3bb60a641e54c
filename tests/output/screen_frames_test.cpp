// A Screen listing on a real terminal console, nonstop over a tree of the
// benchmark's size: the terminal gets the latest screen a few dozen times a
// second, not a frame for every line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "catalog/directory_walk.h"
#include "catalog/memory_tree.h"
#include "core/program.h"
#include "errors/error_handler.h"
#include "output/screen_listing.h"
#include "output/screen_run_questions.h"
#include "platform/console/terminal_console.h"

namespace catlabel {
namespace {

// The terminal's side of an output pipe: every byte is read and counted.
class ByteCounter {
 public:
  ByteCounter() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    readEnd_ = ends[0];
    output = fdopen(ends[1], "w");
    reader_ = std::thread([this] {
      char buffer[65536];
      for (ssize_t got; (got = read(readEnd_, buffer, sizeof buffer)) > 0;) bytes += static_cast<std::size_t>(got);
    });
  }
  // The count once the writing side has closed.
  std::size_t total() {
    if (output) std::fclose(output);
    output = nullptr;
    reader_.join();
    close(readEnd_);
    return bytes;
  }
  ~ByteCounter() {
    if (reader_.joinable()) total();
  }
  std::FILE* output = nullptr;
  std::size_t bytes = 0;

 private:
  int readEnd_ = -1;
  std::thread reader_;
};

// 5,000 folders up to eight deep, 20 files in each: 100,000 files.
void benchmarkShapedTree(testing::MemoryTree& tree) {
  std::vector<std::pair<std::string, int>> folders{{"\\", 0}};
  tree.directory("\\");
  for (int number = 1; folders.size() <= 5000; ++number) {
    const auto& [parent, depth] = folders[static_cast<std::size_t>(number * 7919) % folders.size()];
    if (depth >= 8) continue;
    char name[16];
    std::snprintf(name, sizeof name, "DIR%05d", number);
    const std::string path = (parent == "\\" ? "" : parent) + "\\" + name;
    tree.directory(path);
    folders.emplace_back(path, depth + 1);
  }
  for (std::size_t folder = 1; folder < folders.size(); ++folder)
    for (int file = 0; file < 20; ++file)
      tree.file(folders[folder].first, "FILE" + std::to_string(file) + ".DAT", static_cast<std::uint32_t>(file * 37));
}

TEST(ScreenFrames, ANonstopListingSendsFarLessThanAFramePerFile) {
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  ByteCounter terminal;
  std::FILE* keyboard = std::fopen("/dev/null", "r");
  ASSERT_NE(keyboard, nullptr);
  TerminalOptions options;
  options.input = keyboard;
  options.output = terminal.output;
  options.terminalType = "xterm-256color";
  options.guardSignals = false;
  testing::MemoryTree tree;
  benchmarkShapedTree(tree);
  std::size_t written = 0;
  int listed = 0;
  {
    TerminalConsole console(options);
    DiskServices disk;
    Program program(console, disk, handleError);
    program.run.driveText = "A:";
    program.run.modeText = "SCREEN";
    program.run.listWidth = 50;
    program.run.stop = RunStop::nonstop;
    console.setColour(7, 1);
    console.clearScreen();
    console.present();
    ScreenRunQuestions questions;
    ScreenListing listing(program, questions);
    scanDirectory(program, tree, listing);
    console.present();
    listed = program.run.totalFiles;
  }
  written = terminal.total();
  std::fclose(keyboard);
  EXPECT_EQ(listed, 100000);
  // One frame per file would send at least a box line for each, some 50
  // bytes; the paced frames send the latest screen a few dozen times a second.
  EXPECT_LT(written, static_cast<std::size_t>(listed) * 5) << written;
}

}  // namespace
}  // namespace catlabel
