// The shared catalogue in a PostgreSQL server of the test's own: many
// writers at once lose nothing, the same disk recorded twice at once is one
// record, its answers are those of SQLite, and a catalogue that cannot be
// reached fails the run with a line that shows no password.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

#include "e2e/collection_images.h"
#include "e2e/parallel_runs.h"
#include "support/host_files.h"
#include "support/postgres_server.h"
#include "support/temp_dir.h"

namespace catlabel::e2e {
namespace {

using testing::PostgresServer;
using testing::readHostFile;
using testing::TempDir;

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1 and empty
// text gives 0.
std::size_t lineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct Answer {
  int status = -1;
  std::string out, err;
};

Answer ask(const TempDir& temp, const std::string& name, const std::vector<std::string>& arguments) {
  const std::string dir = temp.dir(name);
  const int status = runSideBySide(dir, {{arguments}})[0].status;
  return {status, readHostFile(dir + "/out.0"), readHostFile(dir + "/err.0")};
}

// The options come first and the sources last. Calls built from the same temp name the same
// listing.txt, so a test that looks into that file has to allow for what earlier calls put there.
std::vector<std::string> printArguments(const TempDir& temp, const std::string& catalogue,
                                        std::vector<std::string> sources) {
  std::vector<std::string> arguments{"--print", "--home", temp.dir("home"), "--catalogue", catalogue,
                                     "--device", "disk", "--output", temp / "listing.txt"};
  arguments.insert(arguments.end(), sources.begin(), sources.end());
  return arguments;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would go on. It also declares the server in the
// test's own scope, which keeps it alive until the test ends.
#define REQUIRE_SERVER(server)                                              \
  PostgresServer server;                                                    \
  if (!server.running()) GTEST_SKIP() << server.why();

TEST(PostgresCatalogue, SixteenCallsAtOnceRecordSixteenHundredImages) {
  REQUIRE_SERVER(server);
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, 1600);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string url = server.newDatabaseUrl("sixteen");
  std::vector<ParallelRun> calls;
  // Call n takes images 100n to 100n + 99, so call 15 takes 1500 to 1599: no image goes to two
  // calls and none is left out.
  for (std::size_t call = 0; call < 16; ++call)
    calls.push_back({printArguments(temp, url, std::vector<std::string>(images->begin() + static_cast<long>(call * 100),
                                                                        images->begin() + static_cast<long>(call * 100 + 100)))});
  for (const RunEnd& end : runSideBySide(temp.dir("calls"), calls)) EXPECT_EQ(end.status, 0);
  const Answer disks = ask(temp, "disks", {"--catalogue", url, "--disks"});
  EXPECT_EQ(disks.status, 0) << disks.err;
  // One line is expected for each disk, and below one for each matching file, so a record lost
  // between the sixteen writers shows as a count under 1600.
  EXPECT_EQ(lineCount(disks.out), 1600u);
  const Answer found = ask(temp, "find", {"--catalogue", url, "--find", "D*.TXT"});
  EXPECT_EQ(lineCount(found.out), 1600u);
}

TEST(PostgresCatalogue, AnswersAreThoseOfSqliteForTheSameDisks) {
  REQUIRE_SERVER(server);
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, 31);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string url = server.newDatabaseUrl("answers"), sqlite = temp / "catalogue.sqlite";
  // Disk 3 again: its record is brought up to date, under its number; the
  // disk after it takes the next number, 31.
  std::vector<std::string> sources(images->begin(), images->end() - 1);
  sources.push_back((*images)[2]);
  sources.push_back(images->back());
  // Both catalogues get the same sources in the same order. The record numbers depend on that
  // order, and the answers are compared as exact text.
  for (const std::string& catalogue : {url, sqlite})
    ASSERT_EQ(runSideBySide(temp.dir("print"), {{printArguments(temp, catalogue, sources)}})[0].status, 0);
  // The order matters: --forget changes both catalogues, so the search after it compares them once
  // more in their changed state.
  for (const std::vector<std::string>& question :
       {std::vector<std::string>{"--find", "d00*"}, {"--find", "1"}, {"--find", "nothing"}, {"--duplicates"},
        {"--forget", "3"}, {"--find", "*.txt"}}) {
    std::vector<std::string> toServer{"--catalogue", url}, toFile{"--catalogue", sqlite};
    toServer.insert(toServer.end(), question.begin(), question.end());
    toFile.insert(toFile.end(), question.begin(), question.end());
    const Answer fromServer = ask(temp, "server", toServer), fromFile = ask(temp, "file", toFile);
    EXPECT_EQ(fromServer.status, fromFile.status) << question.front() << fromServer.err;
    EXPECT_EQ(fromServer.out, fromFile.out) << question.front();
  }
}

TEST(PostgresCatalogue, TheSameDiskRecordedByCallsAtOnceIsOneRecord) {
  REQUIRE_SERVER(server);
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, 1);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string url = server.newDatabaseUrl("twice");
  // Eight calls with identical arguments, all started before any is waited for, so that they
  // compete to record the same image.
  std::vector<ParallelRun> calls(8, ParallelRun{printArguments(temp, url, *images)});
  for (const RunEnd& end : runSideBySide(temp.dir("calls"), calls)) EXPECT_EQ(end.status, 0);
  EXPECT_EQ(lineCount(ask(temp, "disks", {"--catalogue", url, "--disks"}).out), 1u);
  EXPECT_EQ(lineCount(ask(temp, "find", {"--catalogue", url, "--find", "*"}).out), 1u);
}

// A database that is not there, a refused password and a server that is
// not there: a line without
// the password, status 1, and the listing still printed.
TEST(PostgresCatalogue, ACatalogueThatCannotBeReachedFailsTheRunNotItsListing) {
  REQUIRE_SERVER(server);
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, 1);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string url = server.newDatabaseUrl("exists");
  // Cuts out what stands between "?host=" and the first "&". The 6 is the length of "?host=": in
  // "x?host=/tmp/pg&port=5" the value starts at 1 + 6 = 7 and is 14 - 1 - 6 = 7 characters long,
  // "/tmp/pg".
  const std::string host = url.substr(url.find("?host=") + 6, url.find('&') - url.find("?host=") - 6);
  // The first two carry the password before the "@", the third as a query parameter, so hiding it
  // is tried in both places.
  const std::string wrong[] = {"postgresql://catlabel:pg-test-password@/nosuchdb?host=" + host,
                               "postgresql://catlabel:s3cret@/exists?host=" + host,
                               "postgresql:///exists?host=" + host + "&user=catlabel&password=s3cret&port=1"};
  for (const std::string& catalogue : wrong) {
    // The listing of the case before must go, or its D0000 would satisfy the last check of this
    // case even if nothing was printed. On the first pass there is no file and the failed removal
    // is ignored.
    std::remove((temp / "listing.txt").c_str());
    // The loop variable is a reference into the array, so the difference of addresses is the
    // index: the folders are wrong0, wrong1 and wrong2. A loop by value would break this and the
    // comparison with wrong[1] below.
    const Answer run = ask(temp, "wrong" + std::to_string(&catalogue - wrong), printArguments(temp, catalogue, *images));
    EXPECT_EQ(run.status, 1) << catalogue;
    EXPECT_NE(run.err.find("catlabel: " + (*images)[0] + ": the catalogue postgresql://"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("s3cret"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("pg-test-password"), std::string::npos) << run.err;
    // One source was given, so the failure must be told in exactly one line.
    EXPECT_EQ(lineCount(run.err), 1u) << run.err;
    if (&catalogue == &wrong[1]) {
      EXPECT_NE(run.err.find("password authentication failed"), std::string::npos) << run.err;
    }
    EXPECT_NE(readHostFile(temp / "listing.txt").find("D0000"), std::string::npos);
  }
}

// The results go into a pipe that the test reads: after 20 lines the server
// stops. A thousand lines are more than the pipe holds, so the call is
// surely not past the first 400 then; it goes on to its end.
TEST(PostgresCatalogue, AServerThatGoesAwayFailsTheRunsAfterButNotTheirListings) {
  constexpr int count = 1000;
  REQUIRE_SERVER(server);
  TempDir temp;
  const std::optional<std::vector<std::string>> images = makeCollection(temp, count);
  if (!images) GTEST_SKIP() << "mtools are not installed";
  const std::string url = server.newDatabaseUrl("goes");
  const std::string fifo = temp / "results.fifo";
  // Made before the fork, so that the call and the test open the same pipe.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> arguments = printArguments(temp, url, {"--from", manifestFile(temp, *images)});
  arguments.insert(arguments.end(), {"--results", fifo});
  // Forked here and not through runSideBySide, which returns only when its runs have ended: this
  // test has to read results and stop the server while the call is still at work.
  const pid_t call = fork();
  if (call == 0) {
    std::freopen((temp / "errors.txt").c_str(), "w", stderr);
    std::vector<char*> argv{const_cast<char*>(CATLABEL_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CATLABEL_BINARY, argv.data());
    _exit(127);
  }
  // Opening a FIFO for reading blocks until a writer opens it, so the test waits here for the call
  // to open its results.
  FILE* results = std::fopen(fifo.c_str(), "r");
  ASSERT_NE(results, nullptr);
  // The smallest pipe, so that the call can run only a few sources ahead of
  // the lines read here, however fast it is.
  fcntl(fileno(results), F_SETPIPE_SZ, 4096);
  int printed = 0, failed = 0, printedAfterFailure = 0;
  // Ends when the call closes its side of the pipe. A result has to fit in 4095 characters, or
  // fgets would hand it over in pieces and it would be counted more than once.
  for (char line[4096]; std::fgets(line, sizeof line, results);) {
    // The sum covers the results before this one, so it is 20 while the 21st is in hand. It grows
    // by one each time round, so the server is stopped once.
    if (printed + failed == 20) server.stopNow();
    const bool ok = std::string(line).find("\"status\":\"printed\"") != std::string::npos;
    // Once one source has failed, no later one may be recorded, since the server does not come
    // back. This counts those that claim to be.
    if (ok && failed > 0) ++printedAfterFailure;
    (ok ? printed : failed) += 1;
  }
  std::fclose(results);
  int status = 0;
  ASSERT_EQ(waitpid(call, &status, 0), call);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(printed + failed, count);
  EXPECT_GE(printed, 20);
  // At most 400 sources may have got through before the stop took effect, so at least 1000 - 400 =
  // 600 must fail.
  EXPECT_GE(failed, count - 400);
  EXPECT_EQ(printedAfterFailure, 0);
  const std::string errors = readHostFile(temp / "errors.txt");
  // Ties the two reports together: each source that the results call failed has one line on
  // standard error.
  EXPECT_EQ(lineCount(errors), static_cast<std::size_t>(failed)) << errors;
  // Nothing stands between the second and third slash, where a URL would carry the user and
  // password.
  EXPECT_NE(errors.find(": the catalogue postgresql:///goes?host="), std::string::npos) << errors;
  std::size_t listings = 0;
  const std::string listing = readHostFile(temp / "listing.txt");
  // Counts the foot that closes each listing, moving one character past each find. All 1000 are
  // expected, those of the failed sources too: losing the catalogue must not cost a listing.
  for (std::size_t at = listing.find("Created by CATLABEL"); at != std::string::npos;
       at = listing.find("Created by CATLABEL", at + 1))
    ++listings;
  EXPECT_EQ(listings, static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace catlabel::e2e
