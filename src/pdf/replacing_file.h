#pragma once
// An output file that replaces its target only when it is complete: the
// bytes go to a temporary file beside it, renamed over the target at the
// end (platform/io/host_replacement.h), so a failed run keeps the old file. A
// target that is there but no regular file (a device, a pipe, a folder) is
// refused, as the rename would put the PDF in its place.
#include <cstdio>
#include <string>
#include <string_view>

namespace catlabel::pdf {

class ReplacingFile {
 public:
  explicit ReplacingFile(std::string target);
  ~ReplacingFile();  // removes the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool opened() const { return file_ != nullptr; }
  bool write(std::string_view bytes);
  // Closes and renames; the text is empty on success, otherwise the reason.
  // With a backup name, a regular file that the target replaces is kept
  // under that name; a failed rename puts it back.
  std::string commit(const std::string& backup = {});
  // Why the file could not be opened.
  const std::string& openError() const { return openError_; }
  // The errno of the first failure: opening, writing or committing; 0 if
  // none, and for a refused target.
  int failure() const { return failure_; }

 private:
  std::string fail();  // records errno, and says what it means

  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  std::string openError_;
  int failure_ = 0;
  bool committed_ = false;
};

}  // namespace catlabel::pdf
