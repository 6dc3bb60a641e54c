#pragma once
// Messages about a stream (an unknown command, a cut-off data block), each
// given once however often its cause recurs, so a long stream cannot flood
// standard error.
#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace catlabel::pdf {

using NoticeReport = std::function<void(const std::string& text)>;

class Notices {
 public:
  explicit Notices(NoticeReport report);
  void once(const std::string& text);

 private:
  static constexpr std::size_t maxNotices = 50;
  NoticeReport report_;
  std::set<std::string> given_;
};

}  // namespace catlabel::pdf
