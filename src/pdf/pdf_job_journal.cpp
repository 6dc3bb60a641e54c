/*
 * Stores the jobs behind a PDF as text and gives them back only while the PDF's bytes still match.
 * The journal is a head line, a line with the PDF's hash, then the runs, each with its byte count;
 * the reader takes these parts off the front of a shrinking view in the same order. The hash must
 * therefore be that of the finished PDF, or earlierJobs finds no match and returns nothing.
 */
#include "pdf/pdf_job_journal.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace catlabel::pdf {

namespace {

// Text that starts otherwise is refused, so a changed layout needs a changed head to keep older
// journals from being misread.
constexpr std::string_view journalHead = "catlabel pdf jobs 1\n";
constexpr std::string_view hashWord = "pdf ";
constexpr std::string_view runWord = "run ";

// These names are stored in journals. They must match languageNamed and hold no blank, since
// takeRun ends the name at the first one.
std::string_view languageName(StreamKind language) { return language == StreamKind::pcl ? "pcl" : "dot-matrix"; }

std::optional<StreamKind> languageNamed(std::string_view name) {
  if (name == "pcl") return StreamKind::pcl;
  if (name == "dot-matrix") return StreamKind::dotMatrix;
  return std::nullopt;
}

// Reads "WORD" then a number of the base up to the line end.
template <typename Number>
bool takeNumberLine(std::string_view& text, std::string_view word, Number& number, int base) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // The end is tested before it is read, as the view may stop right after the digits.
  if (error != std::errc() || end == text.data() + text.size() || *end != '\n') return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return true;
}

bool takeRun(std::string_view& text, std::vector<LanguageRun>& runs) {
  if (!text.starts_with(runWord)) return false;
  text.remove_prefix(runWord.size());
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::optional<StreamKind> language = languageNamed(text.substr(0, blank));
  // The blank stays in front, to be taken as the word before the number: "run pcl 5\nhello" gives
  // pcl, length 5 and the bytes "hello".
  text.remove_prefix(blank);
  std::size_t length = 0;
  // A run cut short is refused here; substr alone would quietly return fewer bytes.
  if (!language || !takeNumberLine(text, " ", length, 10) || length > text.size()) return false;
  runs.push_back({*language, std::string(text.substr(0, length))});
  text.remove_prefix(length);
  return true;
}

}  // namespace

void ContentHash::add(std::string_view bytes) {
  for (const char byte : bytes) {
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and change
    // the hash.
    value_ ^= static_cast<unsigned char>(byte);
    value_ *= 0x100000001b3ULL;
  }
}

std::string journalPathFor(const std::string& directory, const std::string& pdfPath) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(pdfPath, error).lexically_normal();
  ContentHash name;
  // Hashing the normalized absolute path gives "a.pdf" and "x/../a.pdf" the same journal.
  name.add(error ? pdfPath : absolute.string());
  char hex[17];
  const auto end = std::to_chars(hex, hex + sizeof hex - 1, name.value(), 16).ptr;
  return (std::filesystem::path(directory) / (std::string(hex, end) + ".jobs")).string();
}

bool makeJournalDirectory(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // create_directories also returns false for a folder that already exists, so the error code
  // decides.
  errno = error.value();
  return !error;
}

std::optional<std::uint64_t> fileHash(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  ContentHash hash;
  // The last, partial block makes read fail but still counts: 70000 bytes arrive as 65536 and then
  // 4464.
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) hash.add(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  if (in.bad()) return std::nullopt;
  return hash.value();
}

std::string journalText(const std::vector<LanguageRun>& runs, std::uint64_t pdfHash) {
  char hex[17];
  const auto end = std::to_chars(hex, hex + sizeof hex - 1, pdfHash, 16).ptr;
  std::string text(journalHead);
  text += std::string(hashWord) + std::string(hex, end) + "\n";
  for (const LanguageRun& run : runs)
    text += std::string(runWord) + std::string(languageName(run.language)) + " " + std::to_string(run.bytes.size()) +
            "\n" + run.bytes;
  return text;
}

std::optional<Journal> parseJournal(std::string_view text) {
  if (!text.starts_with(journalHead)) return std::nullopt;
  text.remove_prefix(journalHead.size());
  Journal journal;
  if (!takeNumberLine(text, hashWord, journal.pdfHash, 16)) return std::nullopt;
  while (!text.empty())
    if (!takeRun(text, journal.runs)) return std::nullopt;
  return journal;
}

std::optional<std::vector<LanguageRun>> earlierJobs(const std::string& pdfPath, const std::string& journalPath) {
  std::ifstream in(journalPath, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<Journal> journal = parseJournal(text);
  // A PDF that cannot be read yields no hash, which never equals the stored one.
  if (!journal || fileHash(pdfPath) != journal->pdfHash) return std::nullopt;
  return std::move(journal->runs);
}

}  // namespace catlabel::pdf
