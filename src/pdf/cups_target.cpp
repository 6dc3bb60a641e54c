#include "pdf/cups_target.h"

#include <stdexcept>
#include <utility>

#include "platform/io/cp437.h"
#include "platform/io/control_bytes.h"
#include "platform/io/io_error.h"

namespace catlabel::pdf {

namespace {

// CUPS takes job names in UTF-8; a catalogue without a title is still named.
std::string jobTitle(const std::string& title) {
  const std::string plain = cp437ToUtf8(controlBytesReplaced(title));
  return plain.find_first_not_of(' ') == std::string::npos ? "CATLABEL" : plain;
}

}  // namespace

CupsTarget::CupsTarget(std::string queueName, RendererSource renderer)
    : queueName_(std::move(queueName)), renderer_(std::move(renderer)) {}

// "cups:office", or "cups" for the default destination.
std::string CupsTarget::targetName() const {
  return queueName_.empty() ? "cups" : std::string(cupsTargetPrefix) + queueName_;
}

void CupsTarget::fail(int code, const std::string& cause) const {
  throw IoError(code, targetName() + ": " + cause, cause);
}

std::size_t CupsTarget::write(std::string_view bytes, StreamKind language) {
  if (bytes.empty()) return 0;
  if (!queue_) {
    CupsLookup found = findCupsQueue(queueName_);
    if (!found.queue) fail(errorCode::deviceUnavailable, found.cause);
    queue_ = std::move(found.queue);
    language_ = language;
  }
  if (bytes.size() > maxJobBytes - job_.size()) fail(errorCode::outOfPaper, "the job is larger than CUPS is sent");
  job_.append(bytes);
  return bytes.size();
}

// The job as the queue takes it: raw, or a PDF of the job.
std::string CupsTarget::document() const {
  if (queue_->kind == CupsQueueKind::raw) return job_;
  const PdfModule* renderer = nullptr;
  try {
    renderer = &renderer_();
  } catch (const std::invalid_argument& error) {
    fail(errorCode::deviceFault, error.what());
  }
  std::string pdf;
  const std::string error = renderer->render({{language_, job_}}, [&](std::string_view bytes) {
    pdf.append(bytes);
    return true;
  });
  if (!error.empty()) fail(errorCode::deviceFault, "the PDF of the job cannot be made: " + error);
  return pdf;
}

void CupsTarget::endJob(const std::string& title) {
  if (job_.empty()) {
    queue_.reset();
    return;
  }
  const CupsDocumentFormat format = queue_->kind == CupsQueueKind::raw ? CupsDocumentFormat::raw : CupsDocumentFormat::pdf;
  if (const std::string cause = submitCupsJob(*queue_, jobTitle(title), format, document()); !cause.empty())
    fail(errorCode::deviceUnavailable, cause);
  abandonJob();
}

void CupsTarget::abandonJob() {
  job_.clear();
  queue_.reset();
}

}  // namespace catlabel::pdf
