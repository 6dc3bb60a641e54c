#include "store/catalogue_opening.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

TEST(CatalogueOpening, MessagesShowAUrlWithoutItsPassword) {
  const struct {
    std::string location, shown;
  } cases[] = {
      {"postgresql://cat:secret@db.example.org:5432/collection", "postgresql://cat@db.example.org:5432/collection"},
      {"postgres://cat:p%40ss:word@db/c", "postgres://cat@db/c"},
      {"postgresql://cat@db/c?password=secret", "postgresql://cat@db/c"},
      {"postgresql:///c?host=/run/pg&password=secret&user=cat", "postgresql:///c?host=/run/pg&user=cat"},
      {"postgresql://db:5432/c", "postgresql://db:5432/c"},
      {"/home/u/cat:alogue@1.sqlite", "/home/u/cat:alogue@1.sqlite"},
  };
  for (const auto& c : cases) EXPECT_EQ(locationForMessages(c.location), c.shown) << c.location;
}

}  // namespace
}  // namespace catlabel
