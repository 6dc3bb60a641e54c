/*
 * Checks the text forms of batch results and source lists: outcomes encoded into one stream and
 * taken back out, a failed outcome as a JSON line, and paths read one to a line. The round trip
 * works on one shared buffer, from which each decoded record is removed. The list tests parse from
 * a stream and provoke the errors with real paths.
 */
#include "batch/source_outcome.h"

#include <gtest/gtest.h>

#include <sstream>

#include "batch/source_manifest.h"

namespace catlabel {
namespace {

// Records arrive from a pipe in pieces of any size, several in one read.
TEST(SourceOutcome, RecordsComeBackWholeFromAnyPieces) {
  // The length 22 is given because a string built from the literal alone would stop at the NUL
  // after "listing".
  SourceOutcome first{3, SourceStatus::printed, "catlabel: a: 12 files\n", std::string("listing\0with: colons\r\n", 22), 7, "fat:1:A B", 12, 1457664, 0.25};
  SourceOutcome second{4, SourceStatus::failed, "a:line\nwith: colons 12:\n", "", 0, "", 0, 0, 0};
  const std::string stream = encodedOutcome(first) + encodedOutcome(second);
  std::string buffer;
  std::vector<SourceOutcome> taken;
  // With one byte added at a time, an unfinished record must stay in the buffer until its last
  // byte comes.
  for (char byte : stream) {
    buffer += byte;
    while (std::optional<SourceOutcome> outcome = takeEncodedOutcome(buffer)) taken.push_back(*outcome);
  }
  EXPECT_EQ(taken, (std::vector<SourceOutcome>{first, second}));
  EXPECT_TRUE(buffer.empty());
}

TEST(SourceOutcome, TheErrorTextJoinsTheLinesWithoutThePrefix) {
  SourceOutcome failed{0, SourceStatus::failed, "catlabel: d.img: cannot be read\ncatlabel: d.img: no record\n", "", 0, "", 0, 0, 0};
  // The control byte 0x01 becomes an underscore, and the empty disk and identity become null.
  EXPECT_EQ(resultLine("d\x01.img", failed),
            "{\"path\":\"d_.img\",\"disk\":null,\"identity\":null,\"files\":0,\"bytes\":0,\"status\":\"failed\","
            "\"error\":\"d.img: cannot be read; d.img: no record\",\"seconds\":0.000000}\n");
}

TEST(SourceManifest, OnePathALineBlanksKept) {
  std::istringstream lines("/srv/a.img\r\n\n  spaced name.img \n/srv/last.img");
  // The CR goes, the empty line is dropped, outer blanks stay, and the last path counts without a
  // line end.
  EXPECT_EQ(sourcesFromLines(lines), (std::vector<std::string>{"/srv/a.img", "  spaced name.img ", "/srv/last.img"}));
}

TEST(SourceManifest, AFileThatCannotBeReadOrNamesNothing) {
  EXPECT_EQ(readSourceManifest("/nonexistent/list.txt").error,
            "catlabel: --from cannot read the sources from /nonexistent/list.txt: No such file or directory");
  EXPECT_EQ(readSourceManifest("/dev/null").error, "catlabel: --from cannot read the sources from /dev/null: it names no SOURCE");
}

}  // namespace
}  // namespace catlabel
