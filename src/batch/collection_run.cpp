/*
 * Runs a batch over many sources, in this process or shared among workers, and puts the results
 * out in source order. Both ways go through runShare, where a ShareWatch turns each ended source
 * into a SourceOutcome. In one process the outcome goes straight to OrderedOutput; a worker
 * encodes it into a pipe, which collectReports reads and decodes for the same OrderedOutput. That
 * object holds early outcomes back and keeps the worst status. The pipes are read to their end
 * before the workers are waited for.
 */
#include "batch/collection_run.h"

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "batch/catalogued_disks.h"
#include "core/program.h"
#include "output/unfinished_line.h"
#include "platform/host/worker_process.h"
#include "platform/io/file_access.h"
#include "platform/io/host_output_file.h"
#include "platform/io/io_error.h"
#include "platform/io/message_escapes.h"
#include "store/disk_identity.h"

namespace catlabel {

namespace {

// Statuses are combined with std::max, so a larger number has to mean a worse end.
constexpr int sourceFailed = 1, wrongOptions = 2;
using Clock = std::chrono::steady_clock;

// Puts each source's output out in source order, as soon as every source
// before it is done.
class OrderedOutput {
 public:
  OrderedOutput(const BatchServices& services, const BatchOptions& options, const std::vector<std::string>& sources,
                std::ostream* results)
      : services_(services), options_(options), sources_(sources), results_(results) {}

  // If the outcomes arrive as 2, 0, 1, the first waits, 0 goes out at once, and 1 lets out both
  // itself and 2, leaving next_ at 3.
  void take(SourceOutcome outcome) {
    if (outcome.status == SourceStatus::failed) status_ = std::max(status_, sourceFailed);
    waiting_.emplace(outcome.index, std::move(outcome));
    while (!waiting_.empty() && waiting_.begin()->first == next_) {
      emit(waiting_.begin()->second);
      waiting_.erase(waiting_.begin());
      ++next_;
    }
    writeListings();
    if (results_) results_->flush();
  }

  // The sources that no worker reported, after all of them ended.
  void finishMissing(const std::string& why) {
    for (std::size_t index = next_; index < sources_.size(); ++index)
      if (!waiting_.contains(index)) {
        SourceOutcome outcome;
        outcome.index = index;
        outcome.messages = std::string(diagnosticPrefix) + escapedForMessage(sources_[index]) + ": " + why + '\n';
        take(std::move(outcome));
      }
  }

  // For a status that comes without an outcome, such as a batch run's return value or a worker's
  // exit.
  void worsen(int status) { status_ = std::max(status_, status); }
  int status() const { return status_; }

 private:
  // Messages and result line leave at once, while the listing is only gathered: sources let out by
  // the same take() are then appended with one opening of the output.
  void emit(const SourceOutcome& outcome) {
    listings_ += outcome.listing;
    services_.errors << outcome.messages << std::flush;
    if (results_) *results_ << resultLine(sources_[outcome.index], outcome);
  }

  // The workers' listings that are next in order, appended at once as the
  // runs themselves append theirs: whole, under the file's lock.
  void writeListings() {
    // Without a listing the output is never opened; a run with no --output would otherwise try to
    // open an empty name.
    if (listings_.empty()) return;
    const std::string& output = options_.run.reportOutput;
    try {
      if (output == "-") {
        // Thrown to reach the catch below, so that a reader that has gone is reported like a
        // failed write.
        if (standardOutputClosed()) throw IoError(errorCode::deviceUnavailable, "its reader has gone");
        openStandardOutput()->write(listings_);
      } else {
        std::unique_ptr<FileWriter> file = openHostAppend(output);
        file->write(lineEndAfter(lastByteOfHostFile(output)));
        file->write(listings_);
        // Closed inside the try, so that an IoError from closing counts as a lost listing too.
        file->close();
      }
    } catch (const IoError& error) {
      // Said once: the listings after these could go nowhere either.
      if (!listingsLost_)
        services_.errors << diagnosticPrefix << "cannot write the listings to "
                         << (output == "-" ? std::string("standard output") : escapedForMessage(output)) << ": "
                         << escapedForMessage(error.what()) << '\n'
                         << std::flush;
      listingsLost_ = true;
      status_ = std::max(status_, sourceFailed);
    }
    // Emptied after a failure as well; the lost text is not tried again with the next source.
    listings_.clear();
  }

  // The three references are not copies: services, options and sources must outlive this object.
  const BatchServices& services_;
  const BatchOptions& options_;
  const std::vector<std::string>& sources_;
  std::ostream* results_;
  // Outcomes that came before their turn, by source index; the map's order makes the first entry
  // the lowest.
  std::map<std::size_t, SourceOutcome> waiting_;
  // The first source not yet put out; those below it have been emitted.
  std::size_t next_ = 0;
  int status_ = 0;
  std::string listings_;
  bool listingsLost_ = false;
};

// Follows the runs of one process's share of the sources: each one's lines
// taken from the captured stream, its listing sent to a file of its own when
// another process puts the listings in order.
class ShareWatch : public SourceWatch {
 public:
  using Delivery = std::function<void(SourceOutcome&&)>;
  ShareWatch(std::ostringstream& captured, std::vector<std::size_t> indices, bool skipCatalogued,
             MemoryFile* listing, Delivery deliver)
      : captured_(captured), indices_(std::move(indices)), skipCatalogued_(skipCatalogued), listing_(listing),
        deliver_(std::move(deliver)) {}

  // `index` counts within this share, indices_ gives the place in the whole collection: with three
  // jobs the second worker has sources 1, 4 and 7, so its index 2 is source 7.
  void starting(std::size_t index, BatchRun& run) override {
    started_ = Clock::now();
    const std::size_t source = indices_[index];
    // A position given is the first source's label; the others go to the lowest free one.
    if (source != 0) run.labelPosition = 0;
    if (listing_) run.reportOutput = listing_->path();
  }

  // The option is tested first, so that without it the catalogue is not opened for this.
  bool passOver(Program& program) override { return skipCatalogued_ && catalogued_.holds(program); }

  void ended(std::size_t index, Program& program, SourceStatus status, bool onDrive) override {
    SourceOutcome outcome;
    outcome.index = indices_[index];
    outcome.status = status;
    // Taken and emptied for each source, so that the next one's messages start afresh. What is
    // written after the last source stays in the stream and becomes runShare's leftover.
    outcome.messages = captured_.str();
    captured_.str({});
    if (listing_) outcome.listing = listing_->take();
    outcome.seconds = std::chrono::duration<double>(Clock::now() - started_).count();
    if (onDrive) describeDisk(program, outcome);
    deliver_(std::move(outcome));
  }

 private:
  // A skipped source still gets its disk number and identity, but its files and bytes keep their
  // initial values. An unknown volume leaves the identity empty, which resultLine writes as null.
  static void describeDisk(Program& program, SourceOutcome& outcome) {
    outcome.diskNumber = program.catalogue.recordedDisk;
    const VolumeIdentity identity = program.disk.volumeIdentity(program.settings.driveSpec);
    if (identity.kind != VolumeKind::unknown) outcome.identity = diskIdentityKey(identity);
    if (outcome.status != SourceStatus::skipped) {
      outcome.files = program.run.totalFiles;
      outcome.bytes = program.run.totalBytes;
    }
  }

  std::ostringstream& captured_;
  std::vector<std::size_t> indices_;
  bool skipCatalogued_;
  // Null when the runs write their listings to the output themselves.
  MemoryFile* listing_;
  Delivery deliver_;
  CataloguedDisks catalogued_;
  Clock::time_point started_;
};

// What is written outside every source's run (a call's last lines), after
// the sources; the same line from several workers once.
struct Leftovers {
  std::vector<std::string> texts;
  void add(const std::string& text) {
    if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  }
};

// The batch program gets `captured` in place of the real error stream, which is how the watch can
// cut the messages up by source. `share` has to be filled before `indices` is moved into the
// watch.
int runShare(const BatchServices& services, const BatchOptions& options, const std::vector<std::string>& sources,
             std::vector<std::size_t> indices, ShareWatch::Delivery deliver, bool skipCatalogued,
             MemoryFile* listing, std::string& leftover) {
  std::vector<std::string> share;
  for (std::size_t index : indices) share.push_back(sources[index]);
  std::ostringstream captured;
  ShareWatch watch(captured, std::move(indices), skipCatalogued, listing, std::move(deliver));
  BatchServices shareServices{services.console, services.disk, services.printer, captured, services.showProgress,
                              services.catalogue, &watch};
  const int status = runBatchProgram(shareServices, options, share);
  leftover = captured.str();
  return status;
}

// One process runs the sources in order already, so no MemoryFile is passed and the runs append
// their own listings.
int runInThisProcess(const BatchServices& services, const BatchOptions& options,
                     const std::vector<std::string>& sources, bool skipCatalogued, OrderedOutput& output) {
  std::vector<std::size_t> all(sources.size());
  for (std::size_t index = 0; index < all.size(); ++index) all[index] = index;
  std::string leftover;
  const int status = runShare(services, options, sources, std::move(all),
                              [&output](SourceOutcome&& outcome) { output.take(std::move(outcome)); }, skipCatalogued,
                              nullptr, leftover);
  services.errors << leftover << std::flush;
  output.worsen(status);
  return output.status();
}

// A worker: every jobs-th source from its first; the end of its reports is
// its leftover lines, under the index past the last source.
int workerMain(int reportFd, const BatchServices& services, const BatchOptions& options,
               const std::vector<std::string>& sources, std::size_t first, std::size_t jobs, bool skipCatalogued) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // a caller that is killed takes its workers with it
  // If the caller died before prctl took effect, its signal will never come; a parent of 1 shows
  // that the process has already been handed to init.
  if (getppid() == 1) return sourceFailed;
  std::vector<std::size_t> indices;
  // With three jobs and seven sources the shares are 0, 3, 6, then 1, 4, then 2, 5. No index falls
  // into two shares.
  for (std::size_t index = first; index < sources.size(); index += jobs) indices.push_back(index);
  const auto deliver = [reportFd](SourceOutcome&& outcome) {
    // _exit leaves without running exit handlers or flushing stdio buffers that were copied from
    // the caller.
    if (!writeWhole(reportFd, encodedOutcome(outcome))) _exit(sourceFailed);  // nobody is left to report to
  };
  // The listings to one --output come to the caller, which puts them in order.
  std::optional<MemoryFile> listing;
  if (!options.run.reportOutput.empty()) listing.emplace();
  std::string leftover;
  const int status = runShare(services, options, sources, std::move(indices), deliver, skipCatalogued,
                              listing ? &*listing : nullptr, leftover);
  SourceOutcome end;
  end.index = sources.size();
  end.messages = leftover;
  // Sent even when nothing is left over; Leftovers::add drops an empty text.
  deliver(std::move(end));
  return status;
}

struct Worker {
  WorkerProcess process;
  // Bytes read from the pipe that do not yet make a whole record.
  std::string received;
};

// Reads the workers' reports until every pipe is closed.
void collectReports(std::vector<Worker>& workers, std::size_t sourceCount, OrderedOutput& output,
                    Leftovers& leftovers) {
  std::size_t open = workers.size();
  std::vector<pollfd> watched(workers.size());
  while (open > 0) {
    // A closed pipe has the descriptor -1, which poll passes over with revents 0. Refilling the
    // array each round is what takes closed pipes out of the watch.
    for (std::size_t at = 0; at < workers.size(); ++at) watched[at] = {workers[at].process.reports, POLLIN, 0};
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t at = 0; at < workers.size(); ++at) {
      if (watched[at].fd < 0 || watched[at].revents == 0) continue;
      char buffer[65536];
      // A worker that has ended may leave data in its pipe, so any event leads to a read; the end
      // shows only when read returns 0.
      const ssize_t got = read(watched[at].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // The end of the pipe and a read error are treated alike. A record cut off in the middle
      // stays in `received` and is never decoded.
      if (got <= 0) {
        close(workers[at].process.reports);
        workers[at].process.reports = -1;
        --open;
        continue;
      }
      workers[at].received.append(buffer, static_cast<std::size_t>(got));
      // One read can bring several records or a part of one: the whole ones are taken here and the
      // rest waits for more bytes.
      while (std::optional<SourceOutcome> outcome = takeEncodedOutcome(workers[at].received)) {
        if (outcome->index >= sourceCount) leftovers.add(outcome->messages);
        else output.take(std::move(*outcome));
      }
    }
  }
}

int runInWorkers(const BatchServices& services, const BatchOptions& options, const std::vector<std::string>& sources,
                 std::size_t jobs, bool skipCatalogued, OrderedOutput& output) {
  std::vector<Worker> workers;
  for (std::size_t first = 0; first < jobs; ++first)
    workers.push_back({startWorker([&, first](int reportFd) {
                         return workerMain(reportFd, services, options, sources, first, jobs, skipCatalogued);
                       }),
                       {}});
  Leftovers leftovers;
  collectReports(workers, sources.size(), output, leftovers);
  // Only after collectReports has drained the pipes: a worker blocked on a full pipe would never
  // end, and this wait would not either.
  for (const Worker& worker : workers) output.worsen(waitForWorker(worker.process.pid));
  output.finishMissing("its worker process ended before its run did");
  for (const std::string& text : leftovers.texts) services.errors << text << std::flush;
  return output.status();
}

// Zero asks for one job per usable processor. There are never more jobs than sources and never
// fewer than one: 8 asked for 3 sources gives 3, and an empty collection gives 1.
std::size_t jobCount(int asked, std::size_t sourceCount) {
  const std::size_t jobs = asked == 0 ? static_cast<std::size_t>(usableProcessorCount()) : static_cast<std::size_t>(asked);
  return std::max<std::size_t>(1, std::min(jobs, sourceCount));
}

}  // namespace

int runCollection(const BatchServices& services, const BatchOptions& options, const std::vector<std::string>& sources,
                  const CollectionRun& collection) {
  const std::size_t jobs = jobCount(collection.jobs, sources.size());
  // One job with neither extra option needs no ordering and no outcomes, so the batch program
  // writes directly to the caller's streams.
  if (jobs == 1 && !collection.resultsFile && !collection.skipCatalogued)
    return runBatchProgram(services, options, sources);
  std::ofstream results;
  if (collection.resultsFile) {
    // Opened before any source is run, so that a path that cannot be written stops the call before
    // anything is printed. Earlier contents are dropped.
    results.open(*collection.resultsFile, std::ios::binary | std::ios::trunc);
    if (!results) {
      services.errors << diagnosticPrefix << "--results cannot write " << escapedForMessage(*collection.resultsFile)
                      << ": " << std::strerror(errno) << '\n'
                      << std::flush;
      return wrongOptions;
    }
  }
  OrderedOutput output(services, options, sources, collection.resultsFile ? &results : nullptr);
  const int status = jobs == 1 ? runInThisProcess(services, options, sources, collection.skipCatalogued, output)
                               : runInWorkers(services, options, sources, jobs, collection.skipCatalogued, output);
  // Closing writes out what is still buffered, so the stream is tested only afterwards. Closing a
  // stream that was never opened sets its fail bit too, hence the test of resultsFile beside it.
  results.close();
  if (collection.resultsFile && !results) {
    services.errors << diagnosticPrefix << "--results could not write all of " << escapedForMessage(*collection.resultsFile)
                    << '\n'
                    << std::flush;
    return std::max(status, sourceFailed);
  }
  return status;
}

}  // namespace catlabel
