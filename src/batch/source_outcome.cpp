/*
 * Gives a source's outcome two written forms: a length-prefixed record for the pipe between worker
 * and caller, and a JSON line for the results file. encodedOutcome and takeEncodedOutcome mirror
 * each other, so a field added to one needs the same place in the other. resultLine stands apart
 * from them and draws on errorText and jsonText.
 */
#include "batch/source_outcome.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "base/program_identity.h"
#include "store/catalogue_text.h"

namespace catlabel {

namespace {

// Must match the number of fields that encodedOutcome writes and takeEncodedOutcome reads by
// index.
constexpr std::size_t fieldCount = 9;

const char* statusName(SourceStatus status) {
  switch (status) {
    case SourceStatus::printed: return "printed";
    case SourceStatus::skipped: return "skipped";
    // Leaves the switch for the return below, which also names a decoded number that is no
    // SourceStatus.
    case SourceStatus::failed: break;
  }
  return "failed";
}

// from_chars throws nothing and leaves the value at 0 when the text does not start with a number,
// so an empty field reads as 0.
template <typename Number>
Number numberFrom(std::string_view text) {
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string jsonText(std::string_view raw) {
  const std::string text = catalogueText(raw);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// The lines of the source's run, each without the prefix, joined by "; ".
std::string errorText(const std::string& messages) {
  std::string text;
  std::size_t start = 0;
  while (start < messages.size()) {
    std::size_t end = messages.find('\n', start);
    // A last line without a line end runs to the end of the text; `start` then passes the size and
    // the loop ends.
    if (end == std::string::npos) end = messages.size();
    std::string_view line(messages.data() + start, end - start);
    if (line.starts_with(diagnosticPrefix)) line.remove_prefix(std::string_view(diagnosticPrefix).size());
    if (!line.empty()) text += (text.empty() ? "" : "; ") + std::string(line);
    start = end + 1;
  }
  return text;
}

}  // namespace

// Each field as its length, a colon and its bytes, whatever they hold; the
// record too.
std::string encodedOutcome(const SourceOutcome& outcome) {
  // A field "ab" becomes "2:ab" and an empty one "0:". As lengths are counted in bytes, messages
  // and listings may hold colons and line ends.
  std::string body;
  for (const std::string& field :
       {std::to_string(outcome.index), std::to_string(static_cast<int>(outcome.status)), outcome.messages,
        outcome.listing, std::to_string(outcome.diskNumber), outcome.identity, std::to_string(outcome.files),
        std::to_string(outcome.bytes), std::to_string(outcome.seconds)})
    body += std::to_string(field.size()) + ':' + field;
  return std::to_string(body.size()) + ':' + body;
}

// Takes one record off the front of the buffer, or leaves the buffer as it is when the record is
// not whole: "4:2:a" has three of its four bytes and waits, "4:2:ab" is taken.
std::optional<SourceOutcome> takeEncodedOutcome(std::string& buffer) {
  const std::size_t colon = buffer.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::size_t length = numberFrom<std::size_t>(std::string_view(buffer).substr(0, colon));
  if (buffer.size() - colon - 1 < length) return std::nullopt;
  std::string_view body = std::string_view(buffer).substr(colon + 1, length);
  std::vector<std::string> fields;
  while (!body.empty() && fields.size() < fieldCount) {
    const std::size_t mark = body.find(':');
    if (mark == std::string_view::npos) break;
    // Held to what is left of the body, so that a size too large cannot reach past it.
    const std::size_t size = std::min(numberFrom<std::size_t>(body.substr(0, mark)), body.size() - mark - 1);
    fields.emplace_back(body.substr(mark + 1, size));
    body.remove_prefix(mark + 1 + size);
  }
  // Fields that were not found become empty strings, which keeps the indexing below within range.
  fields.resize(fieldCount);
  // Only now, as `body` looks into the buffer; the fields are copies and outlive the erase.
  buffer.erase(0, colon + 1 + length);
  SourceOutcome outcome;
  outcome.index = numberFrom<std::size_t>(fields[0]);
  outcome.status = static_cast<SourceStatus>(numberFrom<int>(fields[1]));
  outcome.messages = std::move(fields[2]);
  outcome.listing = std::move(fields[3]);
  outcome.diskNumber = numberFrom<int>(fields[4]);
  outcome.identity = std::move(fields[5]);
  outcome.files = numberFrom<std::int64_t>(fields[6]);
  outcome.bytes = numberFrom<std::uint64_t>(fields[7]);
  // std::stod throws on empty text, so a missing field is read as "0".
  outcome.seconds = std::stod(fields[8].empty() ? std::string("0") : fields[8]);
  return outcome;
}

// A disk number of 0 or less, an empty identity and an empty error become null. Seconds are
// written in fixed form, 1.5 as 1.500000, so no exponent appears.
std::string resultLine(const std::string& path, const SourceOutcome& outcome) {
  const std::string error = errorText(outcome.messages);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.6f", outcome.seconds);
  return "{\"path\":" + jsonText(path) + ",\"disk\":" +
         (outcome.diskNumber > 0 ? std::to_string(outcome.diskNumber) : std::string("null")) +
         ",\"identity\":" + (outcome.identity.empty() ? std::string("null") : jsonText(outcome.identity)) +
         ",\"files\":" + std::to_string(outcome.files) + ",\"bytes\":" + std::to_string(outcome.bytes) +
         ",\"status\":\"" + statusName(outcome.status) + "\",\"error\":" +
         (error.empty() ? std::string("null") : jsonText(error)) + ",\"seconds\":" + seconds + "}\n";
}

}  // namespace catlabel
