/*
 * Exercises the single-token text parsers parse_string_literal, parse_identifier and
 * parse_char_literal. Each takes a whole text, writes the value into an out-parameter and returns
 * an optional SyntaxError. White space and comments around the token are accepted, but the text
 * must hold exactly one token of the expected kind. Failures are checked on both message and byte
 * offset into the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/parse.h"

namespace syntax {
namespace {

// offset is a byte position in text. For an extra token it is where that token starts, as "a" "b"
// reports offset 4. For a text that ends early it is the text's length, as the comment-only case
// reports 19.
struct Failure {
  std::string text;
  std::string message;
  std::uint32_t offset;
};

TEST(ParseText, StringLiteral) {
  struct Case {
    std::string text;
    std::string value;
  };
  const std::vector<Case> ok = {
      {"\"a\\nb\"", "a\nb"},
      {"  \"x\"  ", "x"},
      {"/* c */ r#\"raw \"q\"\"# // trailing\n", "raw \"q\""},
      {"\"crate::Items\"", "crate::Items"},
  };
  for (const Case& c : ok) {
    std::string value;
    std::optional<SyntaxError> err = parse_string_literal(c.text, value);
    // The streamed message is evaluated only when the assertion fails, which is when err holds a
    // value.
    ASSERT_FALSE(err.has_value()) << c.text << ": " << err->message;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Only a plain double-quoted string is accepted. Byte strings, char literals and a string
  // wrapped in parentheses all give the generic error at offset 0, while an escape error points at
  // the backslash, offset 1.
  const std::vector<Failure> bad = {
      {"", "unexpected end of input, expected string literal", 0},
      {"  // only a comment", "unexpected end of input, expected string literal", 19},
      {"items", "expected string literal", 0},
      {"b\"x\"", "expected string literal", 0},
      {"'c'", "expected string literal", 0},
      {"\"a\" \"b\"", "unexpected token", 4},
      {"\"a\",", "unexpected token", 3},
      {"\"a\"x", "suffixes on string literals are invalid", 0},
      {"\"a", "unterminated double quote string", 0},
      {"\"\\q\"", "unknown character escape: `q`", 1},
      {"(\"a\")", "expected string literal", 0},
  };
  for (const Failure& c : bad) {
    std::string value;
    std::optional<SyntaxError> err = parse_string_literal(c.text, value);
    ASSERT_TRUE(err.has_value()) << c.text;
    EXPECT_EQ(err->message, c.message) << c.text;
    EXPECT_EQ(err->offset, c.offset) << c.text;
  }
}

// Raw identifiers yield the name without r#, and union, default and macro_rules pass. Here async,
// await, dyn, try, gen and yield are refused as keywords, although the parse-error tests accept
// several of them as item names.
TEST(ParseText, IdentifierThatIsNotAKeyword) {
  struct Case {
    std::string text;
    std::string ident;
  };
  const std::vector<Case> ok = {
      {"RESOURCES", "RESOURCES"}, {" x_1 ", "x_1"},       {"r#type", "type"},     {"r#async", "async"},
      {"union", "union"},         {"default", "default"}, {"macro_rules", "macro_rules"},
      {"été", "été"},             {"_private", "_private"},
  };
  for (const Case& c : ok) {
    std::string ident;
    std::optional<SyntaxError> err = parse_identifier(c.text, ident);
    ASSERT_FALSE(err.has_value()) << c.text << ": " << err->message;
    EXPECT_EQ(ident, c.ident) << c.text;
  }
  const std::vector<Failure> bad = {
      {"fn", "expected identifier, found keyword `fn`", 0},
      {"self", "expected identifier, found keyword `self`", 0},
      {"Self", "expected identifier, found keyword `Self`", 0},
      {"async", "expected identifier, found keyword `async`", 0},
      {"await", "expected identifier, found keyword `await`", 0},
      {"dyn", "expected identifier, found keyword `dyn`", 0},
      {"try", "expected identifier, found keyword `try`", 0},
      {"gen", "expected identifier, found keyword `gen`", 0},
      {"yield", "expected identifier, found keyword `yield`", 0},
      {"_", "expected identifier, found reserved identifier `_`", 0},
      {"\"A\"", "expected identifier", 0},
      {"a::b", "unexpected token", 1},
      {"A, B", "unexpected token", 1},
      {"", "unexpected end of input, expected identifier", 0},
      {"r#self", "`self` cannot be a raw identifier", 0},
  };
  for (const Failure& c : bad) {
    std::string ident;
    std::optional<SyntaxError> err = parse_identifier(c.text, ident);
    ASSERT_TRUE(err.has_value()) << c.text;
    EXPECT_EQ(err->message, c.message) << c.text;
    EXPECT_EQ(err->offset, c.offset) << c.text;
  }
}

TEST(ParseText, CharLiteral) {
  struct Case {
    std::string text;
    char32_t value;
  };
  const std::vector<Case> ok = {{"'a'", 'a'}, {"'\"'", '"'}, {"'\\''", '\''}, {"'\\u{e9}'", 0xE9}, {" 'x' ", 'x'}};
  for (const Case& c : ok) {
    char32_t value = 0;
    std::optional<SyntaxError> err = parse_char_literal(c.text, value);
    ASSERT_FALSE(err.has_value()) << c.text << ": " << err->message;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Candidates the source normalisation tries on a line holding lifetimes: none is a char literal.
  const std::vector<Failure> bad = {
      {"'a, 'b", "expected character literal", 0},
      {"'a", "expected character literal", 0},
      {"'ab'", "character literal may only contain one codepoint", 0},
      {"b'a'", "expected character literal", 0},
      {"'a' 'b'", "unexpected token", 4},
      {"'a'x", "suffixes on char literals are invalid", 0},
      {"''", "empty character literal", 0},
      {"'", "unterminated character literal", 0},
      {"", "unexpected end of input, expected character literal", 0},
  };
  for (const Failure& c : bad) {
    char32_t value = 0;
    std::optional<SyntaxError> err = parse_char_literal(c.text, value);
    ASSERT_TRUE(err.has_value()) << c.text;
    EXPECT_EQ(err->message, c.message) << c.text;
    EXPECT_EQ(err->offset, c.offset) << c.text;
  }
}

}  // namespace
}  // namespace syntax
