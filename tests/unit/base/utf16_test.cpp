// UTF-16 as Windows hands it out (command line, environment, file names), possibly with unpaired
// surrogates, and back.
#include "base/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16, ToUtf8ReplacesEachUnpairedSurrogate) {
  struct Case {
    std::u16string in;
    std::string out;
  };
  const Case cases[] = {
      {u"", ""},
      {u"src/lib.rs", "src/lib.rs"},
      {u"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac"},
      {u"\U0001F600", "\xf0\x9f\x98\x80"},                                    // a pair
      {std::u16string{0xD83D}, "\xef\xbf\xbd"},                                // a lone high surrogate
      {std::u16string{0xDE00, u'a'}, "\xef\xbf\xbd" "a"},                      // a lone low surrogate
      {std::u16string{0xD83D, 0xD83D, 0xDE00}, "\xef\xbf\xbd\xf0\x9f\x98\x80"},  // high, then a pair
  };
  for (const Case& c : cases) EXPECT_EQ(text::utf16_to_utf8_lossy(c.in), c.out);
}

TEST(Utf16, FromUtf8RoundTripsAndReplacesInvalidSequences) {
  for (const std::u16string& s : {std::u16string(u"C:\\Users\\\u00e9"), std::u16string(u"\U0001F600x")})
    EXPECT_EQ(text::utf8_to_utf16(text::utf16_to_utf8_lossy(s)), s);
  EXPECT_EQ(text::utf8_to_utf16("a\xff" "b"), u"a\ufffdb");
  EXPECT_EQ(text::utf8_to_utf16("\xe2\x82"), u"\ufffd");  // a maximal invalid subsequence is one U+FFFD
}

}  // namespace
