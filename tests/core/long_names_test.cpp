// Host names as the UTF-8 text of a long-name listing: whatever bytes a name
// holds, the text is valid UTF-8 and holds no control character.
#include "core/long_names.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

TEST(LongNames, EveryNameBecomesUtf8WithoutControlCharacters) {
  const struct {
    std::string host;
    std::string text;
  } cases[] = {
      {"Report 2024.txt", "Report 2024.txt"},
      {"caf\xC3\xA9 \xE2\x98\x83.doc", "caf\xC3\xA9 \xE2\x98\x83.doc"},  // é and a snowman stay
      {"\xF0\x9F\x98\x80.png", "\xF0\x9F\x98\x80.png"},                  // four bytes
      {"red\x1B[31mtext", "red_[31mtext"},                                // ESC
      {"tab\tcr\rdel\x7F", "tab_cr_del_"},
      {"csi\xC2\x9B" "2J", "csi_2J"},                                     // C1 control U+009B
      {"latin1 caf\xE9", "latin1 caf\xCE\x98"},                           // a lone byte as code page 437: Θ
      {"overlong \xC0\xAF", "overlong \xE2\x94\x94\xC2\xBB"},             // └»
      {"surrogate \xED\xA0\x80", "surrogate \xCF\x86\xC3\xA1\xC3\x87"},   // φáÇ
      {"cut \xE2\x98", "cut \xCE\x93\xC3\xBF"},                           // a character cut short: Γÿ
      {"evil\xE2\x80\xAEtxt.exe", "evil_txt.exe"},                     // U+202E turns the text around
      {"\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\xAD", "____"},           // U+202A, U+2066, U+2069, U+202D
      {"\xE2\x80\xA9\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x81\xAA"},                 // U+2029 and U+206A are left
  };
  for (const auto& c : cases) EXPECT_EQ(longNameText(c.host), c.text) << c.host;
}

TEST(LongNames, LengthCountsCharactersNotBytes) {
  EXPECT_EQ(utf8Length(""), 0u);
  EXPECT_EQ(utf8Length("abc"), 3u);
  EXPECT_EQ(utf8Length("\xC3\xA9t\xC3\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80"), 7u);
}

}  // namespace
}  // namespace catlabel
