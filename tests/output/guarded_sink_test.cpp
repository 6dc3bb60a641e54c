#include "output/guarded_sink.h"

#include <gtest/gtest.h>

#include "catalog/catalog_fixture.h"
#include "errors/error_handler.h"
#include "platform/io_error.h"

namespace catlabel {
namespace {

// Fails its first writes with the given codes, then keeps the bytes.
class FailingSink : public ByteSink {
 public:
  explicit FailingSink(std::vector<int> codes) : codes_(std::move(codes)) {}
  void write(std::string_view bytes) override {
    if (!codes_.empty()) {
      const int code = codes_.front();
      codes_.erase(codes_.begin());
      throw IoError(code);
    }
    bytes_ += bytes;
  }
  std::string bytes_;

 private:
  std::vector<int> codes_;
};

TEST(GuardedSink, ARetriedWriteSendsItsBytesOnce) {
  testing::CatalogFixture fixture;
  FailingSink printer({errorCode::deviceUnavailable});
  GuardedSink sink(fixture.program, printer, 4500);
  sink.write("LINE\r\n");
  EXPECT_EQ(printer.bytes_, "LINE\r\n");
}

TEST(GuardedSink, AWriteProtectedReportFileAbandonsTheRun) {
  testing::CatalogFixture fixture;
  fixture.console.script("x");
  FailingSink file({errorCode::permissionDenied});
  GuardedSink sink(fixture.program, file, 4600);
  EXPECT_THROW(sink.write("LINE"), AbandonRoutine);
  EXPECT_EQ(file.bytes_, "");
}

}  // namespace
}  // namespace catlabel
