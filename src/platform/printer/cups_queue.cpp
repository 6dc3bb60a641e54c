#include "platform/printer/cups_queue.h"

#include "platform/printer/cups_library.h"

namespace catlabel {

namespace {

// What cupsd calls a local queue without a driver.
constexpr std::string_view rawMakeAndModel = "Local Raw Printer";
constexpr const char* stoppedState = "5";
constexpr int connectMilliseconds = 5000;

const CupsLibrary* library(std::string& why) {
  const CupsLibrary* cups = cupsLibrary(why);
  if (!cups) why = "cannot connect to CUPS: " + why;
  return cups;
}

std::string option(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
  const char* value = cups.getOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

// libcups reports a server it cannot reach as a missing destination, so
// the server is asked for once a destination is not found.
bool serverReachable(const CupsLibrary& cups) {
  http_t* http = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
                              connectMilliseconds, nullptr);
  if (!http) return false;
  cups.close(http);
  return true;
}

std::string missingQueueCause(const CupsLibrary& cups, const std::string& name) {
  if (!serverReachable(cups)) return "cannot connect to CUPS";
  if (name.empty()) return "no default printer is set up (lpstat -d)";
  return "there is no queue " + name;
}

struct Destination {
  const CupsLibrary& cups;
  cups_dest_t* dest;
  Destination(const CupsLibrary& library, const std::string& name)
      : cups(library), dest(library.getNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(), nullptr)) {}
  ~Destination() {
    if (dest) cups.freeDests(1, dest);
  }
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;
};

CupsQueueKind kindOf(std::string_view makeAndModel) {
  return makeAndModel == rawMakeAndModel ? CupsQueueKind::raw : CupsQueueKind::document;
}

std::string lastErrorText(const CupsLibrary& cups) {
  const char* text = cups.lastErrorString();
  return text && *text ? text : "unknown error";
}

}  // namespace

CupsLookup findCupsQueue(const std::string& name) {
  std::string why;
  const CupsLibrary* cups = library(why);
  if (!cups) return {std::nullopt, why};
  const Destination found(*cups, name);
  if (!found.dest) return {std::nullopt, missingQueueCause(*cups, name)};
  const cups_dest_t& dest = *found.dest;
  const std::string queueName = dest.name;
  if (option(*cups, dest, "printer-state") == stoppedState) return {std::nullopt, "queue " + queueName + " is paused"};
  if (option(*cups, dest, "printer-is-accepting-jobs") == "false")
    return {std::nullopt, "queue " + queueName + " does not accept jobs"};
  return {CupsQueue{queueName, kindOf(option(*cups, dest, "printer-make-and-model"))}, {}};
}

bool cupsHasDefaultDestination() {
  std::string why;
  const CupsLibrary* cups = cupsLibrary(why);
  return cups && Destination(*cups, {}).dest != nullptr;
}

std::string submitCupsJob(const CupsQueue& queue, const std::string& title, CupsDocumentFormat format,
                          std::string_view document) {
  std::string why;
  const CupsLibrary* cups = library(why);
  if (!cups) return why;
  const char* name = queue.name.c_str();
  const int job = cups->createJob(CUPS_HTTP_DEFAULT, name, title.c_str(), 0, nullptr);
  if (job == 0) return "queue " + queue.name + " refused the job: " + lastErrorText(*cups);
  const char* mime = format == CupsDocumentFormat::pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
  bool sent = cups->startDocument(CUPS_HTTP_DEFAULT, name, job, title.c_str(), mime, 1) == HTTP_STATUS_CONTINUE;
  sent = sent && cups->writeRequestData(CUPS_HTTP_DEFAULT, document.data(), document.size()) == HTTP_STATUS_CONTINUE;
  // Finished in any case, so that the connection is ready for the next request.
  const bool finished = cups->finishDocument(CUPS_HTTP_DEFAULT, name) == IPP_STATUS_OK;
  if (sent && finished) return {};
  const std::string cause = "queue " + queue.name + " did not take the job: " + lastErrorText(*cups);
  cups->cancelJob(CUPS_HTTP_DEFAULT, name, job, 0);
  return cause;
}

}  // namespace catlabel
