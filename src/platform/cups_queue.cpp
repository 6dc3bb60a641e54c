/*
 * Looks up a print queue through libcups and sends it one document as one job. A lookup yields
 * either the queue with its kind, raw or document, or a text saying why it cannot be used;
 * submission takes such a queue and returns an error text, empty on success. Both go over the
 * shared default CUPS connection, so each request has to be finished before the next one starts.
 */
#include "platform/cups_queue.h"

#include <cups/cups.h>

#include <string>

namespace catlabel {

namespace {

// What cupsd calls a local queue without a driver.
constexpr std::string_view rawMakeAndModel = "Local Raw Printer";
constexpr const char* stoppedState = "5";

// An option that is absent reads as empty, so a destination that reports no state or acceptance
// passes both checks in findCupsQueue.
std::string option(const cups_dest_t& dest, const char* name) {
  const char* value = cupsGetOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

constexpr int connectMilliseconds = 5000;

// libcups reports a server it cannot reach as a missing destination, so
// the server is asked for once a destination is not found.
bool serverReachable() {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              connectMilliseconds, nullptr);
  if (!http) return false;
  httpClose(http);
  return true;
}

// The server is tried first, since without it nothing can be said about the queue.
std::string missingQueueCause(const std::string& name) {
  if (!serverReachable()) return "cannot connect to CUPS";
  if (name.empty()) return "no default printer is set up (lpstat -d)";
  return "there is no queue " + name;
}

// Owns the single destination from cupsGetNamedDest, null included; a copy would free it twice.
struct DestHolder {
  cups_dest_t* dest;
  ~DestHolder() {
    if (dest) cupsFreeDests(1, dest);
  }
};

// An exact match is needed: any other text, even an empty one, counts as a document queue.
CupsQueueKind kindOf(std::string_view makeAndModel) {
  return makeAndModel == rawMakeAndModel ? CupsQueueKind::raw : CupsQueueKind::document;
}

std::string lastErrorText() {
  const char* text = cupsLastErrorString();
  return text && *text ? text : "unknown error";
}

}  // namespace

CupsLookup findCupsQueue(const std::string& name) {
  const DestHolder found{cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr)};
  if (!found.dest) return {std::nullopt, missingQueueCause(name)};
  const cups_dest_t& dest = *found.dest;
  // Copied, because the destination is freed on return.
  const std::string queueName = dest.name;
  if (option(dest, "printer-state") == stoppedState) return {std::nullopt, "queue " + queueName + " is paused"};
  if (option(dest, "printer-is-accepting-jobs") == "false")
    return {std::nullopt, "queue " + queueName + " does not accept jobs"};
  return {CupsQueue{queueName, kindOf(option(dest, "printer-make-and-model"))}, {}};
}

// The pointer becomes a bool before the temporary holder frees the destination.
bool cupsHasDefaultDestination() { return DestHolder{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)}.dest; }

std::string submitCupsJob(const CupsQueue& queue, const std::string& title, CupsDocumentFormat format,
                          std::string_view document) {
  const char* name = queue.name.c_str();
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name, title.c_str(), 0, nullptr);
  if (job == 0) return "queue " + queue.name + " refused the job: " + lastErrorText();
  const char* mime = format == CupsDocumentFormat::pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, title.c_str(), mime, 1) == HTTP_STATUS_CONTINUE;
  // Skipped when the document did not start.
  sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
  // Finished in any case, so that the connection is ready for the next request.
  const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) == IPP_STATUS_OK;
  if (sent && finished) return {};
  // Built before the cancel request, which can replace the last error of libcups.
  const std::string cause = "queue " + queue.name + " did not take the job: " + lastErrorText();
  cupsCancelJob2(CUPS_HTTP_DEFAULT, name, job, 0);
  return cause;
}

}  // namespace catlabel
