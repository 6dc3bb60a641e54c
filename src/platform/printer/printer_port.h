#pragma once
// The printer channel: one byte stream to the printer port LPT1, LPT2 or
// LPT3. Its faults are the error codes 68 (device unavailable), 25 (device
// fault) and 27 (out of paper); a write that fails has taken none of the
// bytes it was given, so a retry goes on where the failed one stopped.
#include <string>

#include "platform/io/byte_sink.h"

namespace catlabel {

inline constexpr int printerPortCount = 3;

// The printer language of a job, for a port that renders what it is sent (a
// PDF); the others pass the bytes on as they are.
enum class PrinterLanguage { unknown, dotMatrix, pcl };

class PrinterPort : public ByteSink {
 public:
  // The directory in which a port without a target of its own keeps its
  // file (the settings directory), as a host path.
  virtual void setDefaultDirectory(const std::string& hostDirectory) = 0;
  // Selects port 0..2 (LPT1..LPT3) after closing the one before. The target
  // is reached by the first write, so selecting never fails.
  virtual void open(int port) = 0;
  virtual void close() = 0;
  // The end of a job (a print run, a printer command): a spooler command is
  // given the end of its input, so that it prints the job now.
  virtual void endJob() = 0;
  // A job given up (the user quit at the printer error box): a spooler
  // command is stopped, so that it prints nothing of it.
  virtual void abandonJob() = 0;
  // The language of the jobs from the next one on; unknown keeps the one of
  // the job before (a printer command that no printer device sent).
  virtual void setJobLanguage(PrinterLanguage) {}
  // The title of the jobs from the next one on (the catalogue's, in code
  // page 437), for a port that names its jobs (a CUPS queue).
  virtual void setJobTitle(const std::string&) {}
  // While held, a port that remakes a whole document at the end of each job
  // (a PDF) only gathers the jobs, and makes the document once when the hold
  // ends; that end fails as the end of a job does.
  virtual void holdDocuments(bool) {}
  // The host file that jobs went to, since the last call, because LPT1 has
  // no printer (CUPS has no default destination); empty when none did.
  virtual std::string takeDefaultFileUse() { return {}; }
  // Whether the port (0..2) renders its jobs into pages itself (a PDF, a
  // CUPS queue), so that anything it can draw lands where it is placed; a raw
  // port passes the bytes to a printer.
  virtual bool rendersPages(int) const { return false; }
};

// "LPT1".."LPT3" for port 0..2.
inline std::string portName(int port) { return "LPT" + std::to_string(port + 1); }

}  // namespace catlabel
