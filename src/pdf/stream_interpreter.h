#pragma once
// A printer language: bytes in, cells placed on the sheets of PrintedPages.
// Bytes may come in pieces of any size, split anywhere, even inside a command.
#include <memory>
#include <string_view>

#include "pdf/notices.h"
#include "pdf/printed_pages.h"

namespace catlabel::pdf {

enum class StreamKind { dotMatrix, pcl };

class StreamInterpreter {
 public:
  virtual ~StreamInterpreter() = default;
  virtual void feed(std::string_view bytes) = 0;
  // The end of the stream; a command cut off by it is reported.
  virtual void finish() = 0;
};

std::unique_ptr<StreamInterpreter> makeInterpreter(StreamKind kind, PrintedPages& pages, Notices& notices);

}  // namespace catlabel::pdf
