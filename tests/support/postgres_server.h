#pragma once
// A PostgreSQL server of a test's own: initdb and pg_ctl in a temporary
// folder, listening on a Unix socket there only, run as an unprivileged
// user (nobody) when the test runs as root; stopped with the object. It
// takes only its role's password, which PGPASSFILE gives the test's runs.
#include <string>

#include "support/temp_dir.h"

namespace catlabel::testing {

class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  bool running() const { return running_; }
  const std::string& why() const { return why_; }  // when not running
  // A database of the server, made for the caller.
  std::string newDatabaseUrl(const std::string& name);
  // Stops the server at once, as a crash would.
  void stopNow();

 private:
  bool run(const std::string& command);
  TempDir temp_;
  std::string bin_, data_, socket_;
  bool running_ = false;
  std::string why_;
};

}  // namespace catlabel::testing
