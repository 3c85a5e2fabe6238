/*
 * Checks the literal readers against tokens from the lexer. Each test lexes a short source, takes
 * its first token and compares the result of string_value, char_value, integer_value or
 * doc_comment_text with the expected value. The tables cover escapes, raw and byte prefixes, line
 * continuations, CRLF handling, number bases with underscores and suffixes, and doc-comment
 * markers.
 */
#include "syntax/literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lexer.h"

namespace syntax {
namespace {

// Lexes a text whose first token is the one under test.
TokenBuffer lexed(const std::string& src) {
  TokenBuffer b;
  std::optional<SyntaxError> err = lex(src, b);
  // The message reads err only when it holds a value. EXPECT_FALSE does not stop the test, so the
  // buffer is returned even after a lex error.
  EXPECT_FALSE(err.has_value()) << src << ": " << (err ? err->message : "");
  return b;
}

TEST(Literal, StringValues) {
  struct Case {
    std::string src;
    std::string value;
  };
  const std::vector<Case> cases = {
      {R"("plain")", "plain"},
      {R"("\n\r\t\\\0\'\"")", std::string("\n\r\t\\\0'\"", 7)},
      {R"("\x41\x7f\u{e9}\u{1F600}\u{1_0}")", "A\x7F\xC3\xA9\xF0\x9F\x98\x80\x10"},
      {"\"one\\\n    two\\\r\n\t three\"", "onetwothree"},
      {"\"a\\\n\n\n  b\"", "ab"},  // the continuation skips every blank, line breaks included
      {"\"crlf\r\nlf\n\"", "crlf\nlf\n"},
      {"\"\xC3\xA9\"suffix", "\xC3\xA9"},
      {R"(r"\n stays")", "\\n stays"},
      {R"(r##"a "# b"##)", "a \"# b"},
      {"r\"x\r\ny\"", "x\ny"},
      // bytes as text: high `\x` escapes are single bytes in byte strings
      {R"(b"\xff\x41")", "\xFF" "A"},
      {R"(br"\xff")", "\\xff"},
      {R"(c"\xff\u{e9}")", "\xFF\xC3\xA9"},
      {R"(cr#"a"#)", "a"},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    ASSERT_EQ(b.tokens[0].kind, TokenKind::Literal) << c.src;
    EXPECT_EQ(string_value(b, b.tokens[0]), c.value) << c.src;
  }
}

TEST(Literal, CharValues) {
  struct Case {
    std::string src;
    char32_t value;
  };
  const std::vector<Case> cases = {
      {"'a'", 'a'},         {"'\\n'", '\n'},          {"'\\''", '\''},     {"'\"'", '"'},
      {"'\\x7F'", 0x7F},    {"'\\u{10FFFF}'", 0x10FFFF}, {"'\xC3\xA9'", 0xE9}, {"'\\0'", 0},
      {"b'\\xff'", 0xFF},   {"b'a'", 'a'},            {"'\\\\'", '\\'},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    EXPECT_EQ(char_value(b, b.tokens[0]), c.value) << c.src;
  }
}

// digits is the value in decimal, with leading zeros dropped and the suffix split off. For
// example, 0b1010_1010i32 gives 128+32+8+2 = 170 with suffix i32, and seventy binary ones give
// 2^70 - 1. The two hexadecimal cases around 2^128 show that values past 128 bits stay exact.
TEST(Literal, IntegerValuesInDecimal) {
  struct Case {
    std::string src;
    std::string digits;
    std::string suffix;
  };
  const std::vector<Case> cases = {
      {"0", "0", ""},
      {"007", "7", ""},
      {"1_000_000", "1000000", ""},
      {"0x10", "16", ""},
      {"0xFF_u8", "255", "u8"},
      {"0o777", "511", ""},
      {"0b1010_1010i32", "170", "i32"},
      {"0x0", "0", ""},
      {"0b_0_", "0", ""},
      {"5usize", "5", "usize"},
      {"0xffffffffffffffffffffffffffffffff", "340282366920938463463374607431768211455", ""},
      {"0x1_0000_0000_0000_0000_0000_0000_0000_0000", "340282366920938463463374607431768211456", ""},
      {"0b" + std::string(70, '1'), "1180591620717411303423", ""},
      {"123456789012345678901234567890", "123456789012345678901234567890", ""},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    IntegerValue v = integer_value(b, b.tokens[0]);
    EXPECT_EQ(v.digits, c.digits) << c.src;
    EXPECT_EQ(v.suffix, c.suffix) << c.src;
  }
  // A long hexadecimal literal converts correctly: 16^200 - 1 has 241 decimal digits, all of the
  // form checked here through its last digits (16^k - 1 ends in 5 for every k >= 1).
  TokenBuffer b = lexed("0x" + std::string(200, 'f'));
  IntegerValue v = integer_value(b, b.tokens[0]);
  EXPECT_EQ(v.digits.size(), 241u);
  EXPECT_EQ(v.digits.back(), '5');
}

TEST(Literal, DocCommentText) {
  struct Case {
    std::string src;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"/// Speed", " Speed"},
      {"//!inner", "inner"},
      {"///", ""},
      {"/// crlf\r\nx", " crlf"},
      {"/** block\n * line */", " block\n * line "},
      {"/*! a\r\n b */", " a\n b "},
      {"/*!*/", ""},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    ASSERT_EQ(b.tokens[0].kind, TokenKind::DocComment) << c.src;
    EXPECT_EQ(doc_comment_text(b, b.tokens[0]), c.text) << c.src;
  }
}

}  // namespace
}  // namespace syntax
