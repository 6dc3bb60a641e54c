// Names that hold terminal escape sequences, through every message of
// standard error that names a path, a source or a value, in catlabel and
// catlabel-pdf: no control byte and no byte outside ASCII goes out raw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/parallel_runs.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

const char* const hostileNames[] = {
    "title\x1B]0;PWNED\x07", "clip\x1B]52;c;cHduZWQ=\x07", "clear\x1B[2J", "bell\x07", "cr\rover",
    "csi\xC2\x9B" "31m", "c1raw\x9B" "31m", "bad\xFF\xFE", "nl\nforged",
};

struct MessagePath {
  const char* what;
  // The arguments for a hostile name h, with the folder t of the test.
  std::function<ParallelRun(const TempDir& t, const std::string& h)> run;
};

ParallelRun batch(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--print");
  return {arguments};
}

const MessagePath messagePaths[] = {
    {"a missing source", [](const TempDir& t, const std::string& h) {
       return batch({"--device", "disk", "--output", t / "LIST.TXT", t / h});
     }},
    {"a source that is no disk image", [](const TempDir& t, const std::string& h) {
       return batch({"--device", "disk", "--output", t / "LIST.TXT", t.file(h + ".img", "no disk")});
     }},
    {"a report file that cannot be written", [](const TempDir& t, const std::string& h) {
       return batch({"--device", "disk", "--output", t / (h + "/LIST.TXT"), t.dir("source")});
     }},
    {"a wrong option value", [](const TempDir& t, const std::string& h) {
       return batch({"--title", h, t.dir("source")});
     }},
    {"an unknown option", [](const TempDir&, const std::string& h) { return ParallelRun{{"--" + h}}; }},
    {"a drive that is no directory", [](const TempDir& t, const std::string& h) {
       return batch({"--drive", "A=" + t / h, "A:"});
     }},
    {"a label sheet that cannot be saved", [](const TempDir& t, const std::string& h) {
       t.dir(h + "/CATLABEL.AVY");
       return batch({"--home", t / h, "--device", "avery", "--format", "3", "--port", "LPT1=" + t / "label.prn",
                     t.dir("source")});
     }},
    {"catlabel-pdf: an input that cannot be read", [](const TempDir& t, const std::string& h) {
       return ParallelRun{{t / h}, CATLABEL_PDF_BINARY};
     }},
    {"catlabel-pdf: an output that cannot be written", [](const TempDir& t, const std::string& h) {
       return ParallelRun{{"-o", t / (h + "/out.pdf"), "/dev/null"}, CATLABEL_PDF_BINARY};
     }},
    {"catlabel-pdf: an unknown option", [](const TempDir&, const std::string& h) {
       return ParallelRun{{"--" + h}, CATLABEL_PDF_BINARY};
     }},
};

// The offset of the first byte that is neither printable ASCII nor the line
// end; npos when there is none.
std::size_t firstRawByte(const std::string& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte != '\n' && (byte < 0x20 || byte >= 0x7F)) return at;
  }
  return std::string::npos;
}

TEST(HostileNames, NoControlByteReachesStandardError) {
  for (const MessagePath& path : messagePaths) {
    for (const char* name : hostileNames) {
      TempDir temp;
      const std::vector<RunEnd> ends = runSideBySide(temp.path(), {path.run(temp, name)});
      const std::string errors = readHostFile(temp / "err.0");
      EXPECT_NE(ends[0].status, 0) << path.what;
      EXPECT_NE(errors.find('\\'), std::string::npos) << path.what << ": " << errors;
      EXPECT_EQ(firstRawByte(errors), std::string::npos) << path.what << ": " << errors;
      EXPECT_EQ(errors.find("\nforged"), std::string::npos) << path.what;
    }
  }
}

}  // namespace
}  // namespace catlabel::e2e
