#pragma once
// A printer port's "cups:" or "cups:NAME" target. Each job asks the queue,
// at its first bytes, what it is: a raw queue is given the job's bytes as
// they are; any other queue is given the job rendered to a PDF by the PDF
// module, loaded the first time such a queue is met. The job goes to CUPS
// whole at its end, under the catalogue's title.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/pdf_module.h"
#include "pdf/stream_interpreter.h"
#include "platform/printer/cups_queue.h"

namespace catlabel::pdf {

// The renderer, when a queue needs it; throws std::invalid_argument when it
// cannot be had (loadPdfModule()).
using RendererSource = std::function<const PdfModule&()>;

class CupsTarget {
 public:
  // An empty queue name is the default destination.
  CupsTarget(std::string queueName, RendererSource renderer);

  // Takes all the bytes or, for a queue that cannot take the job now, none
  // ("device unavailable", and why).
  std::size_t write(std::string_view bytes, StreamKind language);
  // Sends the job; a failed end keeps it for another try.
  void endJob(const std::string& title);
  void abandonJob();

  // What one job may hold.
  static constexpr std::size_t maxJobBytes = std::size_t{64} << 20;

 private:
  std::string targetName() const;
  [[noreturn]] void fail(int code, const std::string& cause) const;
  std::string document() const;

  std::string queueName_;
  RendererSource renderer_;
  std::optional<CupsQueue> queue_;  // of the job under way, asked at its first bytes
  std::string job_;
  StreamKind language_ = StreamKind::dotMatrix;
};

}  // namespace catlabel::pdf
