#include "output/guarded_sink.h"

#include <gtest/gtest.h>

#include "catalog/catalog_fixture.h"
#include "core/error_outcome.h"
#include "platform/io/io_error.h"

namespace catlabel {
namespace {

// Each write takes at most `part` bytes; the writes listed in failures (by
// their number, from 1) take nothing and fail with the code.
class FlakySink : public ByteSink {
 public:
  FlakySink(std::size_t part, std::vector<int> failures, int code)
      : part_(part), failures_(std::move(failures)), code_(code) {}
  std::size_t writeSome(std::string_view bytes) override {
    ++writes_;
    if (std::find(failures_.begin(), failures_.end(), writes_) != failures_.end()) throw IoError(code_);
    const std::size_t taken = std::min(part_, bytes.size());
    bytes_ += bytes.substr(0, taken);
    return taken;
  }
  std::string bytes_;

 private:
  std::size_t part_;
  std::vector<int> failures_;
  int code_;
  int writes_ = 0;
};

TEST(GuardedSink, ARetriedWriteSendsItsBytesOnce) {
  testing::CatalogFixture fixture;
  FlakySink printer(100, {1}, errorCode::deviceUnavailable);
  GuardedSink sink(fixture.program, printer, Step::runListing);
  writeAll(sink, "LINE\r\n");
  EXPECT_EQ(printer.bytes_, "LINE\r\n");
}

// Half of the write gets out before the printer fails: the retry sends only
// the other half, so nothing is lost and nothing doubled.
TEST(GuardedSink, AWriteThatFailsPartWayIsRetriedFromTheFirstByteNotSent) {
  testing::CatalogFixture fixture;
  FlakySink printer(4, {2, 3}, errorCode::deviceUnavailable);
  GuardedSink sink(fixture.program, printer, Step::runListing);
  writeAll(sink, "ABCDEFGH\r\n");
  writeAll(sink, "IJ");
  EXPECT_EQ(printer.bytes_, "ABCDEFGH\r\nIJ");
}

TEST(GuardedSink, AWriteProtectedReportFileAbandonsTheRun) {
  testing::CatalogFixture fixture;
  fixture.console.script("x");
  FlakySink file(100, {1}, errorCode::permissionDenied);
  GuardedSink sink(fixture.program, file, Step::runReportFile);
  EXPECT_THROW(writeAll(sink, "LINE"), AbandonRoutine);
  EXPECT_EQ(file.bytes_, "");
}

// Where a write given up part-way stopped, so that its line can be ended.
TEST(GuardedSink, AGivenUpWriteTellsTheLastByteThatGotOut) {
  testing::CatalogFixture fixture;
  fixture.console.script("x");
  FlakySink file(4, {2}, errorCode::permissionDenied);
  GuardedSink sink(fixture.program, file, Step::runReportFile);
  EXPECT_EQ(sink.lastByte(), -1);
  EXPECT_THROW(writeAll(sink, "ABCDEFGH\r\n"), AbandonRoutine);
  EXPECT_EQ(file.bytes_, "ABCD");
  EXPECT_EQ(sink.lastByte(), 'D');
}

}  // namespace
}  // namespace catlabel
