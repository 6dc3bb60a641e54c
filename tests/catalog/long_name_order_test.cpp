// The order by long name: letter case ignored (beyond ASCII too), shorter
// before longer, the 8.3 name field breaking ties, the 8.3 name standing in
// for a file without a long name.
#include "catalog/long_name_order.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace catlabel {
namespace {

// Case folding beyond ASCII needs a UTF-8 character set; the collation
// stays the locale's.
struct Utf8CharacterSet {
  Utf8CharacterSet() : old(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C.UTF-8"); }
  ~Utf8CharacterSet() { std::setlocale(LC_CTYPE, old.c_str()); }
  std::string old;
};

TEST(LongNameOrder, KeysCompareAsTheNamesSort) {
  const Utf8CharacterSet utf8;
  const LongNameOrder order;
  const struct {
    const char* first;
    const char* firstField;
    const char* second;
    const char* secondField;
  } before[] = {
      {"alpha.txt", "ALPHA~1.TXT ", "Beta.txt", "BETA~1.TXT  "},
      {"photo.jpe", "PHOTO.JPE   ", "photo.jpeg", "PHOTO~1.JPE "},  // a prefix first
      {"Readme", "README~2    ", "readme", "README~3    "},            // the same but for case: by 8.3 name
      {"\xC3\x89t\xC3\xA9.doc", "ETE~1.DOC   ", "\xC3\xA9t\xC3\xA9.doc", "ETE~2.DOC   "},  // Été, été
      {"", "ZEBRA       ", "zebras", "ZEBRAS~1    "},  // no long name: its 8.3 name, folded too
  };
  for (const auto& c : before) {
    EXPECT_LT(order.key(c.first, 5, c.firstField), order.key(c.second, 1, c.secondField)) << c.first;
    EXPECT_GT(order.key(c.second, 1, c.secondField), order.key(c.first, 5, c.firstField)) << c.second;
  }
}

}  // namespace
}  // namespace catlabel
