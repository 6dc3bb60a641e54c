#include "support/cups_servers.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "support/host_files.h"
#include "support/shell_commands.h"

extern char** environ;

namespace catlabel::testing {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Only a guard against a hang: the servers answer in well under a second.
constexpr auto patience = std::chrono::seconds(60);

const char* const tools[] = {"/usr/sbin/cupsd", "/usr/sbin/ippeveprinter", "/usr/sbin/lpadmin", "/usr/bin/dbus-daemon"};

int loopbackSocket(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// A loopback port that nothing listens on now.
int freePort() {
  const int fd = loopbackSocket(0);
  const int port = portOf(fd);
  close(fd);
  return port;
}

bool answers(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

template <typename Condition>
bool waitFor(Condition condition) {
  const auto deadline = Clock::now() + patience;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string cupsdConf(int port) {
  return "Listen 127.0.0.1:" + std::to_string(port) +
         "\nBrowsing No\nLogLevel warn\nDefaultAuthType None\nMaxJobs 0\n"
         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

std::string cupsFilesConf(const std::string& root) {
  std::string text;
  for (const char* line : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"})
    text += std::string(line) + " " + root + "/" + line + "\n";
  return text + "ErrorLog " + root + "/error_log\nAccessLog " + root + "/access_log\nPageLog " + root +
         "/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSandboxing Relaxed\n";
}

// A PDF is whole once its end-of-file marker is there.
bool wholePdf(const std::string& bytes) {
  const std::size_t end = bytes.rfind("%%EOF");
  return end != std::string::npos && bytes.find_first_not_of("\r\n", end + 5) == std::string::npos;
}

}  // namespace

CupsServers::CupsServers() {
  for (const char* tool : tools)
    if (access(tool, X_OK) != 0) {
      unavailable_ = std::string(tool) + " is not installed (cups, cups-ipp-utils, cups-client, dbus)";
      return;
    }
  if (!start() && unavailable_.empty()) unavailable_ = "the CUPS servers did not start";
}

pid_t CupsServers::spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         const std::string& log) {
  std::vector<std::string> variables(environment);
  for (char** entry = environ; *entry; ++entry) variables.push_back(*entry);
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  processes_.push_back(pid);
  return pid;
}

bool CupsServers::start() {
  const std::string root = folder_.path();
  for (const char* dir : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir", "printer"})
    fs::create_directories(root + "/" + dir);
  // The backends run as another user, and read the jobs from below here.
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(root + "/TempDir", fs::perms::all);
  cupsPort_ = freePort();
  printerPort_ = freePort();
  deadPort_ = freePort();
  rawListener_ = loopbackSocket(0);
  if (rawListener_ < 0 || listen(rawListener_, 4) != 0) return false;
  rawPort_ = portOf(rawListener_);
  rawThread_ = std::thread([this] { listenForRawJobs(); });

  // ippeveprinter will not start without a D-Bus system bus for DNS-SD,
  // even with advertising off: a bus of its own, on a socket in the folder.
  const std::string bus = "unix:path=" + root + "/bus";
  spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus}, {}, root + "/dbus.log");
  if (!waitFor([&] { return fs::exists(root + "/bus"); })) return false;
  // "localhost": its IPv4 and IPv6 listeners are both on the loopback.
  spawn({"/usr/sbin/ippeveprinter", "-p", std::to_string(printerPort_), "-n", "localhost", "-f", "application/pdf",
         "-M", "CATLABEL", "-m", "Test Printer", "-d", root + "/printer", "-k", "-r", "off", "Office"},
        {"DBUS_SYSTEM_BUS_ADDRESS=" + bus}, root + "/ippeveprinter.log");
  writeHostFile(root + "/cupsd.conf", cupsdConf(cupsPort_));
  writeHostFile(root + "/cups-files.conf", cupsFilesConf(root));
  spawn({"/usr/sbin/cupsd", "-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"}, {},
        root + "/cupsd.log");
  if (!waitFor([&] { return answers(cupsPort_) && answers(printerPort_); })) return false;
  const std::string printerUri = "ipp://localhost:" + std::to_string(printerPort_) + "/ipp/print";
  return command("lpadmin -p office -v " + printerUri + " -m everywhere -E") &&
         command("lpadmin -p rawq -v socket://127.0.0.1:" + std::to_string(rawPort_) + " -E") &&
         command("lpadmin -p stopped -v socket://127.0.0.1:" + std::to_string(deadPort_) + " -E") &&
         command("cupsdisable stopped");
}

CupsServers::~CupsServers() {
  for (const pid_t pid : processes_) kill(pid, SIGTERM);
  for (const pid_t pid : processes_) waitpid(pid, nullptr, 0);
  {
    std::lock_guard<std::mutex> lock(rawMutex_);
    stopping_ = true;
  }
  if (rawThread_.joinable()) rawThread_.join();
  if (rawListener_ >= 0) close(rawListener_);
}

bool CupsServers::command(const std::string& line) const {
  return runIn(folder_.path(), "CUPS_SERVER=" + server() + " " + line);
}

void CupsServers::listenForRawJobs() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(rawMutex_);
      if (stopping_) return;
    }
    pollfd ready{rawListener_, POLLIN, 0};
    if (poll(&ready, 1, 50) <= 0) continue;
    const int connection = accept4(rawListener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::string job;
    char buffer[4096];
    for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;) job.append(buffer, static_cast<std::size_t>(got));
    close(connection);
    std::lock_guard<std::mutex> lock(rawMutex_);
    rawJobs_.push_back(std::move(job));
    rawArrived_.notify_all();
  }
}

std::vector<std::string> CupsServers::rawJobs(std::size_t count) {
  std::unique_lock<std::mutex> lock(rawMutex_);
  rawArrived_.wait_for(lock, patience, [&] { return rawJobs_.size() >= count; });
  return rawJobs_;
}

std::vector<CupsServers::Document> CupsServers::printerDocuments(std::size_t count) const {
  std::vector<Document> documents;
  waitFor([&] {
    documents.clear();
    for (const auto& entry : fs::directory_iterator(folder_ / "printer"))
      if (entry.path().extension() == ".pdf")
        documents.push_back({entry.path().filename().string(), readHostFile(entry.path().string())});
    std::sort(documents.begin(), documents.end(), [](const Document& a, const Document& b) { return a.name < b.name; });
    return documents.size() >= count &&
           std::all_of(documents.begin(), documents.end(), [](const Document& d) { return wholePdf(d.bytes); });
  });
  return documents;
}

void CupsServers::useServer(const std::string& server) {
  setenv("CUPS_SERVER", server.c_str(), 1);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  cupsSetServer(nullptr);  // read CUPS_SERVER again
}

}  // namespace catlabel::testing
