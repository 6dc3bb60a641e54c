// The results file of a call over a collection, and a call killed half-way
// that --skip-catalogued then completes: every image is recorded once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/collection_images.h"
#include "e2e/parallel_runs.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::readHostFile;
using testing::TempDir;

// The newlines are dropped, and one at the very end adds no empty line, so the size is the number
// of records.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs a single call to its end and returns its exit status; its output stays in dir as out.0 and
// err.0.
int runCall(const std::string& dir, const std::vector<std::string>& arguments) {
  return runSideBySide(dir, {{arguments}})[0].status;
}

TEST(CollectionResults, OneJsonLinePerSourceInSourceOrder) {
  TempDir temp;
  const std::optional<std::vector<std::string>> made = makeCollection(temp, 2);
  if (!made) GTEST_SKIP() << "mtools are not installed";
  const std::string missing = temp / "missing \"quoted\".img";
  // The source that fails stands between two good ones, so a result written out of turn shows. The
  // quotes in its name make the path need JSON escapes.
  const std::string manifest = manifestFile(temp, {(*made)[0], missing, (*made)[1]});
  const std::string results = temp / "results.jsonl";
  // Each round has its own home and catalogue, so the disk numbers start again at 1, but both
  // write the same results file: the three lines expected after the second round hold only if it
  // replaces those of the first.
  for (const std::string jobs : {"1", "3"}) {
    const std::string dir = temp.dir("call" + jobs);
    // One failed source makes the status 1 although the other two are printed.
    EXPECT_EQ(runCall(dir, {"--print", "--home", dir, "--catalogue", dir + "/c.sqlite", "--device", "disk",
                            "--output", dir + "/listing.txt", "--from", manifest, "--jobs", jobs, "--results",
                            results}),
              1);
    const std::vector<std::string> lines = linesOf(readHostFile(results));
    ASSERT_EQ(lines.size(), 3u) << readHostFile(results);
    const std::string seconds = ",\"seconds\":[0-9]+\\.[0-9]{6}\\}";
    // The identity holds the serial number and volume label from makeCollection: index 0 has
    // serial 1, hence 0000-0001.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("\\{\"path\":\"" + (*made)[0] +
                                                      "\",\"disk\":[12],\"identity\":\"fat:0000-0001:COLLECTION\","
                                                      "\"files\":1,\"bytes\":362496,\"status\":\"printed\","
                                                      "\"error\":null" + seconds)))
        << lines[0];
    // A quote in the path is written in JSON as a backslash and a quote; the regular expression
    // doubles that backslash, and the C++ literal escapes each character once more.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("\\{\"path\":\"" + temp.path() +
                                                      "/missing \\\\\"quoted\\\\\"\\.img\",\"disk\":null,"
                                                      "\"identity\":null,\"files\":0,\"bytes\":0,\"status\":"
                                                      "\"failed\",\"error\":\"" + temp.path() +
                                                      "/missing \\\\\"quoted\\\\\"\\.img: no such file or "
                                                      "directory\"" + seconds)))
        << lines[1];
    // Workers record in the order they finish: the disk numbers are those two, either way round.
    EXPECT_NE(lines[2].find("fat:0000-0002:COLLECTION"), std::string::npos) << lines[2];
    const std::regex number("\"disk\":([12]),");
    std::smatch first, last;
    ASSERT_TRUE(std::regex_search(lines[0], first, number));
    ASSERT_TRUE(std::regex_search(lines[2], last, number)) << lines[2];
    EXPECT_NE(first[1], last[1]);
  }
}

// The results go into a pipe that the test stops reading from after a
// third of the images, so that the call is surely half-way when it is killed.
TEST(CollectionResume, AKilledRunCompletedBySkipCataloguedRecordsEveryImageOnce) {
  constexpr int count = 1000;
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, count);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string manifest = manifestFile(temp, *images), catalogue = temp / "catalogue.sqlite";
  const std::string home = temp.dir("home"), fifo = temp / "results.fifo";
  // The pipe must exist before the fork, so that both the call and the test open the same one.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> common{"--print", "--home", home, "--catalogue", catalogue, "--device", "disk",
                                        "--output", temp / "listing.txt", "--from", manifest, "--jobs", "4"};
  std::vector<std::string> first = common;
  first.insert(first.end(), {"--results", fifo});
  const pid_t call = fork();
  if (call == 0) {
    std::vector<char*> argv{const_cast<char*>(CATLABEL_BINARY)};
    for (const std::string& argument : first) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  // Opening a FIFO for reading waits until a writer opens it, so the test goes on only once the
  // call has opened its results.
  FILE* results = std::fopen(fifo.c_str(), "r");
  ASSERT_NE(results, nullptr);
  int read = 0;
  // The count is tested before the read, so the loop stops after 333 lines without waiting for
  // another.
  for (char line[4096]; read < count / 3 && std::fgets(line, sizeof line, results);) ++read;
  // SIGKILL cannot be caught, so the call gets no chance to tidy up or finish its catalogue.
  kill(call, SIGKILL);
  int status = 0;
  waitpid(call, &status, 0);
  // The reading end stays open until the call is dead: closed sooner, it could end the call by a
  // broken pipe instead of the kill. The assertions come after this, so a short read leaves no
  // child behind.
  std::fclose(results);
  ASSERT_EQ(read, count / 3);
  // A call that had finished by itself would have exited, not ended by a signal.
  ASSERT_TRUE(WIFSIGNALED(status));

  // The same catalogue and manifest as the killed call, with the results now in a plain file that
  // nothing holds up.
  std::vector<std::string> resume = common;
  resume.insert(resume.end(), {"--skip-catalogued", "--results", temp / "resumed.jsonl"});
  EXPECT_EQ(runCall(temp.dir("resume"), resume), 0) << readHostFile(temp / "resume/err.0");
  const std::string resumed = readHostFile(temp / "resumed.jsonl");
  const auto occurrences = [&](const std::string& word) {
    std::size_t found = 0;
    for (std::size_t at = resumed.find(word); at != std::string::npos; at = resumed.find(word, at + 1)) ++found;
    return found;
  };
  // At least the 333 images whose results were read must be in the catalogue; more may have been
  // recorded before the kill, so the exact number is not fixed.
  EXPECT_GE(occurrences("\"status\":\"skipped\""), static_cast<std::size_t>(count / 3));
  EXPECT_GE(occurrences("\"status\":\"printed\""), 1u) << "the killed call had finished";
  // Each image is either skipped or printed, none failed or lost: 400 skipped would leave 600 to
  // print.
  EXPECT_EQ(occurrences("\"status\":\"skipped\"") + occurrences("\"status\":\"printed\""),
            static_cast<std::size_t>(count));

  const std::string disksDir = temp.dir("disks");
  // Asks the catalogue itself, since the results file tells only what the second call did.
  ASSERT_EQ(runCall(disksDir, {"--catalogue", catalogue, "--disks"}), 0);
  const std::vector<std::string> disks = linesOf(readHostFile(disksDir + "/out.0"));
  std::set<std::string> sources;
  // Keeps the line from the temporary directory's path on, leaving out what precedes the source.
  for (const std::string& disk : disks) sources.insert(disk.substr(disk.find(temp.path())));
  EXPECT_EQ(disks.size(), static_cast<std::size_t>(count));
  // The two counts work together: an image recorded twice while another is lost would still give
  // 1000 lines, but only 999 different sources.
  EXPECT_EQ(sources.size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace catlabel::e2e
