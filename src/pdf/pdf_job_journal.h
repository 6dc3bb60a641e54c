#pragma once
// The jobs behind a pdf: target's PDF, kept in a folder of the settings
// directory under a name made from the PDF's absolute path, so that
// a later run of the program adds its pages to the same PDF instead of
// replacing it: the labels of several runs then share their sheet's page,
// as on paper. The journal names the PDF it was made with by a hash of its
// bytes; a PDF moved away, removed or made by something else no longer
// matches, and its jobs are not taken up again.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/pdf_module.h"

namespace catlabel::pdf {

// FNV-1a over the bytes, fed piece by piece.
class ContentHash {
 public:
  void add(std::string_view bytes);
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::string journalPathFor(const std::string& directory, const std::string& pdfPath);
// The journals' folder, made when missing; false with errno when it cannot be.
bool makeJournalDirectory(const std::string& directory);

// The hash of a whole file; nothing when it cannot be read.
std::optional<std::uint64_t> fileHash(const std::string& path);

// The journal's text, and back: nothing when it is damaged.
std::string journalText(const std::vector<LanguageRun>& runs, std::uint64_t pdfHash);
struct Journal {
  std::vector<LanguageRun> runs;
  std::uint64_t pdfHash = 0;
};
std::optional<Journal> parseJournal(std::string_view text);

// The jobs of the PDF at pdfPath when its journal belongs to it.
std::optional<std::vector<LanguageRun>> earlierJobs(const std::string& pdfPath, const std::string& journalPath);

}  // namespace catlabel::pdf
