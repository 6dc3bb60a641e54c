#pragma once
// CUPS queues through libcups: which queue a "cups:" or "cups:NAME" target
// means, what the queue takes, and one job sent to it as one document. The
// server is the one libcups finds (CUPS_SERVER, the client.conf, the local
// socket); the default destination honours PRINTER and lpoptions. Every
// failure comes back as its cause in the user's words.
#include <optional>
#include <string>
#include <string_view>

namespace catlabel {

inline constexpr std::string_view cupsTargetPrefix = "cups:";

// What a queue does with a job: a raw queue passes the printer's language on
// as it is; any other (IPP Everywhere, or a queue with a driver) takes a
// document that its filters or the printer can print, so it is sent a PDF.
enum class CupsQueueKind { raw, document };

struct CupsQueue {
  std::string name;
  CupsQueueKind kind = CupsQueueKind::document;
};

struct CupsLookup {
  std::optional<CupsQueue> queue;  // a queue that takes jobs now
  std::string cause;               // otherwise why not
};

// The queue of a "cups:" target's name (the default destination when the
// name is empty), as it is now.
CupsLookup findCupsQueue(const std::string& name);

// Whether CUPS has a default destination at all: LPT1's default is then
// "cups:" rather than a file.
bool cupsHasDefaultDestination();

enum class CupsDocumentFormat { raw, pdf };

// Sends one job of one document; empty on success, otherwise the cause.
std::string submitCupsJob(const CupsQueue& queue, const std::string& title, CupsDocumentFormat format,
                          std::string_view document);

}  // namespace catlabel
