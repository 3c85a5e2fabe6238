#include "base/unicode.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Unicode, IdentifierProperties) {
  EXPECT_TRUE(is_xid_start('a'));
  EXPECT_FALSE(is_xid_start('_'));  // Rust adds `_` itself
  EXPECT_FALSE(is_xid_start('1'));
  EXPECT_TRUE(is_xid_continue('1'));
  EXPECT_TRUE(is_xid_continue('_'));
  EXPECT_TRUE(is_xid_start(0xE9));     // é
  EXPECT_TRUE(is_xid_start(0x4E2D));   // 中
  EXPECT_TRUE(is_xid_start(0x3B1));    // α
  EXPECT_FALSE(is_xid_start(0x301));   // combining acute accent: continue only
  EXPECT_TRUE(is_xid_continue(0x301));
  EXPECT_FALSE(is_xid_continue(0xA0));
  EXPECT_FALSE(is_xid_continue(0x1F600));
  EXPECT_TRUE(is_xid_start(0x2B739));  // a CJK extension ideograph near the table's end
  EXPECT_FALSE(is_xid_start(0x10FFFF));
  EXPECT_TRUE(is_emoji(0x1F980));
  EXPECT_FALSE(is_emoji(0x4E2D));
}

TEST(Unicode, WhiteSpace) {
  for (char32_t c : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028, 0x2029,
                     0x202F, 0x205F, 0x3000})
    EXPECT_TRUE(is_white_space(c)) << std::hex << static_cast<unsigned>(c);
  for (char32_t c : {0x00, 0x08, 0x1C, 0x200B, 0x200E, 0xFEFF, 0x180E, 0x61})
    EXPECT_FALSE(is_white_space(c)) << std::hex << static_cast<unsigned>(c);
  // Rust source blanks differ: LRM and RLM count, NO-BREAK SPACE does not.
  EXPECT_TRUE(is_pattern_white_space(0x200E));
  EXPECT_FALSE(is_pattern_white_space(0xA0));
}

TEST(Unicode, TrimRemovesUnicodeWhiteSpaceAtTheEnds) {
  EXPECT_EQ(trim("  a b \t\n"), "a b");
  EXPECT_EQ(trim("\xE3\x80\x80x\xC2\xA0\xE2\x80\xA9"), "x");  // U+3000, U+00A0, U+2029
  EXPECT_EQ(trim("\xE2\x80\x8Bx\xE2\x80\x8B"), "\xE2\x80\x8Bx\xE2\x80\x8B");  // zero width space stays
  EXPECT_EQ(trim(" \r\n "), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim_start("  a  "), "a  ");
  EXPECT_EQ(trim_end("  a  "), "  a");
  // invalid UTF-8 is kept, and a continuation byte that looks like the end of a space is not one
  EXPECT_EQ(trim(" \xFF "), "\xFF");
  EXPECT_EQ(trim("a\x80\x80"), "a\x80\x80");
  EXPECT_EQ(trim("a\xA0"), "a\xA0");
}

}  // namespace
}  // namespace text
