#pragma once
// A CUPS of a test's own: a cupsd and an IPP Everywhere printer
// (ippeveprinter, PDF only), each in a temporary folder and on a loopback
// port of its own, started by the test and stopped with it. The cupsd has
// three queues: "office" for the IPP printer (IPP Everywhere, so it takes
// documents), "rawq", a raw queue whose jobs come to a loopback listener of
// the test, and "stopped", a raw queue that is paused. None is the default
// destination.
#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace catlabel::testing {

class CupsServers {
 public:
  CupsServers();
  ~CupsServers();
  CupsServers(const CupsServers&) = delete;
  CupsServers& operator=(const CupsServers&) = delete;

  // Why the servers are not there; empty when they are.
  const std::string& unavailable() const { return unavailable_; }
  // The server as CUPS_SERVER names it.
  std::string server() const { return "127.0.0.1:" + std::to_string(cupsPort_); }
  // A loopback address where no server listens.
  std::string deadServer() const { return "127.0.0.1:" + std::to_string(deadPort_); }

  // Runs a CUPS command (lpadmin, cupsdisable...) against the server.
  bool command(const std::string& line) const;

  // The documents the IPP printer has had, once there are `count` of them
  // (a generous wait guards against a hang only): file names and bytes.
  struct Document {
    std::string name;
    std::string bytes;
  };
  std::vector<Document> printerDocuments(std::size_t count) const;
  // The raw queue's jobs as its printer got them, once there are `count`.
  std::vector<std::string> rawJobs(std::size_t count);

  // Points this process's libcups at the server (or another).
  static void useServer(const std::string& server);

 private:
  bool start();
  pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              const std::string& log);
  void listenForRawJobs();

  TempDir folder_;
  std::string unavailable_;
  int cupsPort_ = 0, printerPort_ = 0, rawPort_ = 0, deadPort_ = 0;
  std::vector<pid_t> processes_;
  int rawListener_ = -1;
  std::thread rawThread_;
  std::mutex rawMutex_;
  std::condition_variable rawArrived_;
  std::vector<std::string> rawJobs_;
  bool stopping_ = false;
};

}  // namespace catlabel::testing
