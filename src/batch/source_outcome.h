#pragma once
// What the print run of one source came to: for the results file, and for
// a worker process to hand to the caller that puts its output in order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace catlabel {

enum class SourceStatus { printed, failed, skipped };

struct SourceOutcome {
  std::size_t index = 0;  // the source's place in the call's order
  SourceStatus status = SourceStatus::failed;
  std::string messages;     // the standard error lines of its run, whole
  std::string listing;      // a worker's: the listing it made, for the caller to put in its place
  int diskNumber = 0;       // its record in the catalogue; 0 for none
  std::string identity;     // the disk identity key; empty when none was read
  std::int64_t files = 0;
  std::uint64_t bytes = 0;  // the disk's size
  double seconds = 0;
  bool operator==(const SourceOutcome&) const = default;
};

// One length-prefixed record, and back; nothing when the record is cut short.
std::string encodedOutcome(const SourceOutcome& outcome);
// Takes one whole record from the front of buffer, when one is there.
std::optional<SourceOutcome> takeEncodedOutcome(std::string& buffer);

// The results file's line: path, disk, identity, files, bytes, status,
// error (the messages without the program's prefix) and seconds, in UTF-8.
std::string resultLine(const std::string& path, const SourceOutcome& outcome);

}  // namespace catlabel
