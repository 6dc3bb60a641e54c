// What a message may show of a name: printable UTF-8 as it is, every control
// byte and every byte outside valid UTF-8 as an octal escape.
#include "platform/io/message_escapes.h"

#include <gtest/gtest.h>

namespace catlabel {
namespace {

TEST(MessageEscapes, ControlBytesAndInvalidUtf8BecomeEscapes) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"C:\\GAMES\\README.TXT", "C:\\GAMES\\README.TXT"},
      {"disk\x1B]0;PWNED\x07.img", "disk\\033]0;PWNED\\007.img"},
      {"red\x1B[31m", "red\\033[31m"},
      {"over\rwrite\nline\tTAB\x7F", "over\\015write\\012line\\011TAB\\177"},
      {"csi\xC2\x9B" "2J", "csi\\302\\2332J"},              // C1 CSI in UTF-8
      {"raw\x9B" "2J", "raw\\2332J"},                        // a lone continuation byte
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE \xC2\xA0", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE \xC2\xA0"},
      {"cp437 \xAB", "cp437 \\253"},                         // ½ of code page 437
      {"over\xC0\xAFlong", "over\\300\\257long"},            // an overlong slash
      {"surrogate\xED\xA0\x80", "surrogate\\355\\240\\200"},
      {"cut\xE2\x82", "cut\\342\\202"},
      {"nul", "nul"},
  };
  for (const auto& c : cases) EXPECT_EQ(escapedForMessage(c.text), c.shown) << c.shown;
  EXPECT_EQ(escapedForMessage(std::string("a\0b", 3)), "a\\000b");
}

}  // namespace
}  // namespace catlabel
