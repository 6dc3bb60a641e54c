#pragma once
// One run of a spooler command ("lp -o raw") for one printer job: the job's
// bytes go to its standard input; its own output goes nowhere, so that it
// never writes over the screen.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/io/bounded_write.h"

namespace catlabel {

class SpoolerCommand {
 public:
  // Starts "sh -c command" in a process group of its own; false from
  // started() when it could not be.
  explicit SpoolerCommand(const std::string& command);
  // A command still running is stopped (a job given up prints nothing).
  ~SpoolerCommand();
  SpoolerCommand(const SpoolerCommand&) = delete;
  SpoolerCommand& operator=(const SpoolerCommand&) = delete;

  bool started() const { return pid_ > 0; }
  // Whether it has ended, and how.
  bool hasEnded();
  bool succeeded() const { return ended_ && status_ == 0; }

  BoundedWrite write(std::string_view bytes, double seconds);

  enum class Verdict { printed, failed, stillRunning };
  // Closes its input and waits up to the seconds for it to end.
  Verdict finish(double seconds);
  // The process of a command left running after finish(), for reaping later;
  // this object lets go of it.
  pid_t release();

 private:
  void stop();

  pid_t pid_ = -1;
  int input_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Collects a command left running, once it has ended; true when it has.
bool reapIfEnded(pid_t pid);

}  // namespace catlabel
