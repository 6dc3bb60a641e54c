#include "platform/printer/host_printer_port.h"

#include <fcntl.h>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/io/folder_lock.h"
#include "platform/io/host_paths.h"
#include "platform/io/io_error.h"
#include "platform/printer/spooler_command.h"

namespace catlabel {

namespace {

bool isCommand(std::string_view target) { return !target.empty() && target.front() == '|'; }

// What went wrong is also the cause that the printer box names.
[[noreturn]] void throwPrinterError(int code, const std::string& target, const char* what) {
  throw IoError(code, target + ": " + what, what);
}

}  // namespace

int printerWriteFaultCode(int hostErrno) {
  switch (hostErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return errorCode::outOfPaper;
    case EIO:
      return errorCode::deviceFault;
    case EPIPE:
    case ENXIO:
    case ENODEV:
    case ETIMEDOUT:
      return errorCode::deviceUnavailable;
    default:
      return errorCode::deviceFault;
  }
}

int printerOpenFaultCode(int hostErrno) {
  if (hostErrno == ENOSPC || hostErrno == EDQUOT) return errorCode::outOfPaper;
  return hostErrno == EIO ? errorCode::deviceFault : errorCode::deviceUnavailable;
}

std::string defaultPortTarget(int port, const std::string& directory) {
  return joinHostPath(directory, portName(port) + ".PRN");
}

bool commandOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view rest(path);
  for (;;) {
    const std::size_t colon = rest.find(':');
    std::string directory(rest.substr(0, colon));
    if (directory.empty()) directory = ".";
    const std::string candidate = directory + "/" + std::string(name);
    struct stat st {};
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

struct HostPrinterPort::Impl {
  std::array<std::string, printerPortCount> targets;
  HostPortTimes times;
  std::string defaultDirectory;
  int port = 0;
  bool selected = false;

  // A file or device target: opened by the first write of a job and closed
  // at its end, so that each job is whole in the file when it ends, and a
  // file removed between jobs is made afresh.
  int fd = -1;

  // A command target: the command of the running job, and the job's bytes so
  // far. A command that fails has printed none of them, so the next one is
  // given the whole job before anything new.
  std::unique_ptr<SpoolerCommand> command;
  std::string job;
  std::size_t given = 0;  // bytes of the job the running command has taken
  std::vector<pid_t> finishing;  // commands handed a whole job, not yet ended

  std::string targetOf(int which) const {
    const std::string& own = targets[static_cast<std::size_t>(which)];
    return own.empty() ? defaultPortTarget(which, defaultDirectory) : own;
  }

  void reapFinished() {
    std::erase_if(finishing, [](pid_t pid) { return reapIfEnded(pid); });
  }

  void closeFile() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  std::size_t writeFile(const std::string& path, std::string_view bytes) {
    if (fd < 0) {
      fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd < 0) {
        const int error = errno;
        throwPrinterError(printerOpenFaultCode(error), path, std::strerror(error));
      }
      // Held until the job ends and the file is closed, so that the jobs of
      // processes side by side (a call's workers) never mix in one file.
      struct stat status {};
      if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) lockWholeFile(fd);
    }
    const BoundedWrite result = writeWithin(fd, bytes, times.writeWaitSeconds);
    if (result.error == 0) return result.taken;
    // A reader that went away, or a device that did: opened afresh next time.
    if (result.error == EPIPE || result.error == ENXIO || result.error == ENODEV) closeFile();
    throwPrinterError(printerWriteFaultCode(result.error), path, std::strerror(result.error));
  }

  void dropCommand() {
    command.reset();
    given = 0;
  }

  // The command of the job, started when there is none, and given what it
  // has not had of the job yet.
  void catchUp(const std::string& target) {
    if (!command) {
      command = std::make_unique<SpoolerCommand>(target.substr(1));
      given = 0;
      if (!command->started()) {
        dropCommand();
        throwPrinterError(errorCode::deviceUnavailable, target, "the command cannot be started");
      }
    }
    while (given < job.size()) given += writeToCommand(target, std::string_view(job).substr(given));
  }

  std::size_t writeToCommand(const std::string& target, std::string_view bytes) {
    // A command that ended before its job did has not taken the job.
    if (command->hasEnded()) {
      dropCommand();
      throwPrinterError(errorCode::deviceUnavailable, target, "the command ended before its input");
    }
    const BoundedWrite result = command->write(bytes, times.writeWaitSeconds);
    if (result.error == 0) return result.taken;
    if (result.error != ETIMEDOUT) dropCommand();
    throwPrinterError(errorCode::deviceUnavailable, target, std::strerror(result.error));
  }

  std::size_t writeCommand(const std::string& target, std::string_view bytes) {
    catchUp(target);
    const std::size_t taken = writeToCommand(target, bytes);
    job.append(bytes.substr(0, taken));
    given += taken;
    return taken;
  }

  void endCommandJob(const std::string& target) {
    if (!command && job.empty()) return;
    catchUp(target);
    const bool endedEarly = command->hasEnded();
    const SpoolerCommand::Verdict verdict =
        endedEarly ? (command->succeeded() ? SpoolerCommand::Verdict::printed : SpoolerCommand::Verdict::failed)
                   : command->finish(times.commandEndSeconds);
    if (verdict == SpoolerCommand::Verdict::failed) {
      dropCommand();
      throwPrinterError(errorCode::deviceUnavailable, target, "the command failed");
    }
    // Still running with its whole job: it has taken the job.
    if (verdict == SpoolerCommand::Verdict::stillRunning) finishing.push_back(command->release());
    dropCommand();
    job.clear();
  }

  void abandonCommandJob() {
    dropCommand();
    job.clear();
  }
};

HostPrinterPort::HostPrinterPort(std::array<std::string, printerPortCount> targets, HostPortTimes times)
    : impl_(std::make_unique<Impl>()) {
  impl_->targets = std::move(targets);
  impl_->times = times;
  // A reader or a spooler that goes away must be an error code, not the end
  // of the program. A handler already there (the terminal's, which tells
  // such a write from a SIGPIPE sent from outside) is left in place.
  struct sigaction current {};
  if (sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL)
    std::signal(SIGPIPE, SIG_IGN);
}

HostPrinterPort::~HostPrinterPort() {
  impl_->closeFile();
  impl_->reapFinished();
}

void HostPrinterPort::setDefaultDirectory(const std::string& hostDirectory) { impl_->defaultDirectory = hostDirectory; }

void HostPrinterPort::open(int port) {
  close();
  impl_->port = std::clamp(port, 0, printerPortCount - 1);
  impl_->selected = true;
}

void HostPrinterPort::close() {
  impl_->closeFile();
  impl_->abandonCommandJob();
  impl_->reapFinished();
  impl_->selected = false;
}

std::size_t HostPrinterPort::writeSome(std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (!impl_->selected) throw IoError(errorCode::deviceUnavailable, "no printer port is open");
  impl_->reapFinished();
  const std::string target = impl_->targetOf(impl_->port);
  return isCommand(target) ? impl_->writeCommand(target, bytes) : impl_->writeFile(target, bytes);
}

void HostPrinterPort::endJob() {
  impl_->closeFile();
  const std::string target = impl_->targetOf(impl_->port);
  if (impl_->selected && isCommand(target)) impl_->endCommandJob(target);
}

void HostPrinterPort::abandonJob() {
  impl_->closeFile();
  impl_->abandonCommandJob();
}

std::string HostPrinterPort::target(int port) const { return impl_->targetOf(std::clamp(port, 0, printerPortCount - 1)); }

}  // namespace catlabel
