#include "support/postgres_server.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/shell_commands.h"


namespace catlabel::testing {

namespace {

constexpr const char* role = "catlabel";
constexpr const char* password = "pg-test-password";

// One word for sh, whatever quotes it holds.
std::string word(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string serverBin() {
  std::error_code ignored;
  std::string found;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored))
    if (std::filesystem::exists(version.path() / "bin" / "pg_ctl")) found = (version.path() / "bin").string();
  return found;
}

}  // namespace

PostgresServer::PostgresServer() {
  bin_ = serverBin();
  if (bin_.empty()) {
    why_ = "PostgreSQL (initdb, pg_ctl) is not installed";
    return;
  }
  data_ = temp_ / "data";
  socket_ = temp_.dir("socket");
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
      why_ = "there is no user nobody to run the server as";
      return;
    }
    chmod(temp_.path().c_str(), 0755);
    if (chown(socket_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
        chown(temp_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
      why_ = "cannot hand the server's folder to nobody";
      return;
    }
  }
  // Every connection gives the password, which the runs find in PGPASSFILE.
  const std::string passwordFile = temp_.file("password", std::string(password) + "\n");
  const std::string passFile = temp_.file("pgpass", "*:*:*:" + std::string(role) + ":" + password + "\n");
  chmod(passFile.c_str(), 0600);
  chmod(passwordFile.c_str(), 0644);
  setenv("PGPASSFILE", passFile.c_str(), 1);
  if (!run(word(bin_ + "/initdb") + " -D " + word(data_) + " -U " + role + " --pwfile=" + word(passwordFile) +
           " -A scram-sha-256 --no-sync -E UTF8 --locale=C")) {
    why_ = "initdb failed";
    return;
  }
  running_ = run(word(bin_ + "/pg_ctl") + " -D " + word(data_) + " -l " +
                 word(temp_ / "server.log") + " -w -o " +
                 word("-k " + socket_ + " -c listen_addresses= -c fsync=off -c max_connections=200") +
                 " start");
  if (!running_) why_ = "pg_ctl could not start the server: " + outputOf(temp_.path(), "cat server.log");
}

PostgresServer::~PostgresServer() {
  if (running_) run(word(bin_ + "/pg_ctl") + " -D " + word(data_) + " -m fast -w stop");
}

void PostgresServer::stopNow() {
  if (running_) run(word(bin_ + "/pg_ctl") + " -D " + word(data_) + " -m immediate -w stop");
  running_ = false;
}

bool PostgresServer::run(const std::string& command) {
  const std::string asUser = geteuid() == 0 ? "runuser -u nobody -- " : "";
  return runIn(temp_.path(), asUser + "sh -c " + word(command + " >>" + temp_.path() + "/commands.log 2>&1"));
}

std::string PostgresServer::newDatabaseUrl(const std::string& name) {
  run("PGPASSWORD=" + std::string(password) + " " + word(bin_ + "/createdb") + " -h " + word(socket_) + " -U " + role +
      " " + name);
  return "postgresql:///" + name + "?host=" + socket_ + "&user=" + role;
}

}  // namespace catlabel::testing
