#include "pdf/notices.h"

#include <utility>

namespace catlabel::pdf {

Notices::Notices(NoticeReport report) : report_(std::move(report)) {}

void Notices::once(const std::string& text) {
  if (given_.size() > maxNotices || !given_.insert(text).second) return;
  if (!report_) return;
  report_(given_.size() > maxNotices ? std::string("further notices about this stream are left out") : text);
}

}  // namespace catlabel::pdf
