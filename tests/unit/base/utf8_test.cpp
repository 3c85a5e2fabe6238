/*
 * Tests decoding one code point at an offset, encoding, validation and lossy decoding of UTF-8.
 * Invalid input follows the maximal-subpart rule. A truncated prefix of a well-formed sequence
 * becomes one replacement unit, and a byte that cannot start or continue such a prefix is replaced
 * on its own.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text {
namespace {

TEST(Utf8, DecodesOneCodePoint) {
  struct Case {
    std::string bytes;
    char32_t value;
    std::uint32_t length;
    bool valid;
  };
  // length is the number of bytes consumed, so a caller can step past an invalid unit. For
  // example, \xE2\x82 consumes 2 bytes, while \xC0\xAF consumes 1 because C0 can never start a
  // valid sequence.
  const std::vector<Case> cases = {
      {"a", 'a', 1, true},
      {"\xC3\xA9", 0xE9, 2, true},
      {"\xE2\x82\xAC", 0x20AC, 3, true},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"\xEF\xBF\xBD", 0xFFFD, 3, true},
      // invalid: the maximal prefix of a well-formed sequence is one unit, other bytes alone
      {"\x80", kReplacementChar, 1, false},
      {"\xC0\xAF", kReplacementChar, 1, false},       // overlong lead byte
      {"\xE0\x80\x80", kReplacementChar, 1, false},   // overlong: E0 needs A0..BF next
      {"\xED\xA0\x80", kReplacementChar, 1, false},   // surrogate
      {"\xF4\x90\x80\x80", kReplacementChar, 1, false},  // above U+10FFFF
      {"\xF5", kReplacementChar, 1, false},
      {"\xE2\x82", kReplacementChar, 2, false},       // truncated at the end
      {"\xE2\x82x", kReplacementChar, 2, false},      // truncated before ASCII
      {"\xF0\x9F\x98", kReplacementChar, 3, false},
  };
  for (const Case& c : cases) {
    DecodedChar d = decode_char(c.bytes, 0);
    EXPECT_EQ(d.value, c.value) << c.bytes;
    EXPECT_EQ(d.length, c.length) << c.bytes;
    EXPECT_EQ(d.valid, c.valid) << c.bytes;
  }
}

TEST(Utf8, EncodesAndRoundTrips) {
  for (char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
                     char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string s = encode_utf8(c);
    DecodedChar d = decode_char(s, 0);
    EXPECT_TRUE(d.valid);
    EXPECT_EQ(d.value, c);
    EXPECT_EQ(d.length, s.size());
  }
  // Surrogates and values above U+10FFFF cannot be encoded, so they come back as the three bytes
  // of U+FFFD.
  EXPECT_EQ(encode_utf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(encode_utf8(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, ValidatesAndFindsTheFirstInvalidByte) {
  EXPECT_TRUE(is_valid_utf8(""));
  EXPECT_TRUE(is_valid_utf8("plain ascii text that is longer than eight bytes"));
  EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
  // The result is a count of bytes. Here 16 valid bytes come before \xFF. A truncated sequence at
  // the end (ab\xC3) is left out of the prefix, and an encoded surrogate gives 0.
  EXPECT_EQ(valid_utf8_prefix("0123456789abcdef\xFFxyz"), 16u);
  EXPECT_EQ(valid_utf8_prefix("ab\xC3"), 2u);
  EXPECT_EQ(valid_utf8_prefix("\xED\xBF\xBF"), 0u);
}

TEST(Utf8, LossyDecodingReplacesEachMaximalInvalidSubsequence) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"valid \xC3\xA9", "valid \xC3\xA9"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xF0\x9F\x98" "x", r + "x"},           // one truncated sequence: one replacement
      {"\xC0\x80", r + r},                      // each invalid byte alone
      {"\xED\xA0\x80", r + r + r},              // a surrogate: three units
      {"\xE2\x82\xE2\x82\xAC", r + "\xE2\x82\xAC"},
      {"\x80\x80", r + r},
      {"end\xE2", "end" + r},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8_lossy(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace text
