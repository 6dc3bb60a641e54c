#include "platform/postgres/postgres_library.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

TEST(PostgresLibrary, LibpqLoadsWithEveryFunction) { EXPECT_EQ(postgresLibrary().failure, ""); }

// A library that cannot be loaded gives connections that are bad at once
// and say why, so the catalogue fails to open with that message.
TEST(PostgresLibrary, MissingLibraryMakesEveryConnectionFailWithItsName) {
  const PostgresLibrary library = loadPostgresLibrary("libcatlabel-no-such-pq.so.5");
  EXPECT_NE(library.failure.find("libcatlabel-no-such-pq.so.5 cannot be loaded"), std::string::npos);
  PGconn* connection = library.connectStart("postgresql://localhost/catalogue");
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(library.status(connection), CONNECTION_BAD);
  EXPECT_NE(std::string(library.errorMessage(connection)).find("libcatlabel-no-such-pq.so.5"), std::string::npos);
  EXPECT_EQ(library.resultStatus(library.exec(connection, "SELECT 1")), PGRES_FATAL_ERROR);
  library.finish(connection);
}

}  // namespace
}  // namespace catlabel
