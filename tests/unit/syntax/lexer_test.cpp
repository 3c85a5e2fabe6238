/*
 * Checks the lexer by rendering a TokenBuffer into a compact string with describe, or by comparing
 * the first SyntaxError's message and byte offset. lex fills the buffer and returns an empty
 * optional on success. As the tests show, tokens end with an Eof token, carry byte offsets into
 * the given text, and delimiter tokens record the index of their partner. The buffer owns a copy
 * of the text, while lex_borrowed leaves the buffer's text pointing into the caller's string.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace syntax {
namespace {

// Short tags for the literal kinds, used as the prefix of literal tokens in describe.
const char* literal_name(LiteralKind kind) {
  switch (kind) {
    case LiteralKind::Integer: return "int";
    case LiteralKind::Float: return "float";
    case LiteralKind::Char: return "char";
    case LiteralKind::Byte: return "byte";
    case LiteralKind::Str: return "str";
    case LiteralKind::RawStr: return "rawstr";
    case LiteralKind::ByteStr: return "bytestr";
    case LiteralKind::RawByteStr: return "rawbytestr";
    case LiteralKind::CStr: return "cstr";
    case LiteralKind::RawCStr: return "rawcstr";
  }
  return "?";
}

// A compact picture of the tokens: `ident`, `kw:fn`, `raw:r#x`, `'a`, `:+` (joint punctuation),
// `int:1u8/2` (literal kind, text, suffix length), `doc/OuterLine:///x`, delimiters as written.
std::string describe(const TokenBuffer& b) {
  // Stops at Eof so expectations need not list it. The raw check comes before the keyword check,
  // so `r#fn` prints as "raw:r#fn" and not "kw:". Suffix lengths count the characters after the
  // digits, e.g. "1u8" prints "int:1u8/2".
  std::string out;
  for (const Token& t : b.tokens) {
    if (t.kind == TokenKind::Eof) break;
    if (!out.empty()) out += ' ';
    std::string text(b.text_of(t));
    switch (t.kind) {
      case TokenKind::Ident:
        if (t.raw_ident()) out += "raw:";
        else if (t.keyword() != Keyword::None) out += "kw:";
        out += text;
        break;
      case TokenKind::Lifetime:
        out += t.raw_ident() ? "rawlt:" + text : text;
        break;
      case TokenKind::Literal:
        out += std::string(literal_name(t.literal())) + ":" + text;
        if (t.suffix != 0) out += "/" + std::to_string(t.suffix);
        break;
      case TokenKind::Punct:
        out += text;
        if (t.joint()) out += '+';
        break;
      case TokenKind::DocComment: {
        // Indexed by t.detail, so that value must fall in 0..3 and follow this order.
        static const char* styles[] = {"OuterLine", "InnerLine", "OuterBlock", "InnerBlock"};
        out += std::string("doc/") + styles[t.detail] + ":" + text;
        break;
      }
      default:
        out += text;
    }
  }
  return out;
}

std::string lex_ok(const std::string& src) {
  TokenBuffer b;
  std::optional<SyntaxError> err = lex(src, b);
  // Turns a failure into "ERROR message", so a table of OkCase can also expect a lex error, as in
  // BlanksAndInvalidText.
  if (err) return "ERROR " + err->message;
  return describe(b);
}

struct ErrorCase {
  std::string src;
  std::string message;
  // A byte offset into the source: in "x r#self" the error points at 2, where `r#self` starts.
  std::uint32_t offset;
};

void expect_errors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    TokenBuffer b;
    std::optional<SyntaxError> err = lex(c.src, b);
    // ASSERT returns from expect_errors itself, so a case that lexes cleanly skips the remaining
    // cases of that table.
    ASSERT_TRUE(err.has_value()) << c.src;
    EXPECT_EQ(err->message, c.message) << c.src;
    EXPECT_EQ(err->offset, c.offset) << c.src;
  }
}

struct OkCase {
  std::string src;
  std::string tokens;
};

void expect_tokens(const std::vector<OkCase>& cases) {
  for (const OkCase& c : cases) EXPECT_EQ(lex_ok(c.src), c.tokens) << c.src;
}

TEST(Lexer, IdentifiersAndKeywords) {
  expect_tokens({
      {"fn main", "kw:fn main"},
      {"_ _x x_ __", "kw:_ _x x_ __"},
      {"r#type r#fn r#x", "raw:r#type raw:r#fn raw:r#x"},
      {"async await dyn try gen union default macro_rules", "kw:async kw:await kw:dyn kw:try kw:gen kw:union kw:default kw:macro_rules"},
      {"self Self super crate", "kw:self kw:Self kw:super kw:crate"},
      {"Fn FN fnx", "Fn FN fnx"},
      {"été Δx 变量 x\u0301", "été Δx 变量 x\u0301"},
      // an unknown literal prefix stays an identifier followed by the literal (2015 editions)
      {"f\"x\" k#x", "f str:\"x\" k # x"},
  });
  TokenBuffer b;
  // The words are listed in the order of the Keyword enum, starting from value one. The loop stops
  // one short of the end to skip the Eof token.
  ASSERT_FALSE(lex(std::string("as break const continue crate else enum extern false fn for if impl in let loop match "
                               "mod move mut pub ref return self Self static struct super trait true type unsafe use "
                               "where while abstract become box do final macro override priv typeof unsized virtual "
                               "yield async await dyn try gen auto default macro_rules raw safe union _"),
                   b));
  for (std::size_t i = 0; i + 1 < b.tokens.size(); ++i) {
    EXPECT_EQ(b.tokens[i].keyword(), static_cast<Keyword>(i + 1)) << b.text_of(static_cast<std::uint32_t>(i));
  }
  expect_errors({
      {"r#_", "`_` cannot be a raw identifier", 0},
      {"x r#self", "`self` cannot be a raw identifier", 2},
      {"a\u00a7b", "unknown start of token: \\u{a7}", 1},
      {"a \\ b", "unknown start of token: \\", 2},
      {"a ` b", "unknown start of token: `", 2},
      {"a \u201c b", "unknown start of token: \\u{201c}", 2},
      {"ab\U0001F980c", "identifiers cannot contain emoji: `ab\U0001F980c`", 0},
      {"x\x01", "unknown start of token: \\u{1}", 1},
  });
}

TEST(Lexer, LifetimesAndLabels) {
  expect_tokens({
      {"'a 'static '_ 'r#a", "'a 'static '_ rawlt:'r#a"},
      {"&'a T", "&+ 'a T"},
      {"'outer: loop { break 'outer; }", "'outer : kw:loop { kw:break 'outer ; }"},
      {"'été", "'été"},
  });
  // `'ab'` fails as a character literal rather than lexing as lifetime `'ab` followed by a quote.
  expect_errors({
      {"'1a", "lifetimes cannot start with a number", 0},
      {"'ab'", "character literal may only contain one codepoint", 0},
      {"'r#_", "`_` cannot be a raw lifetime", 0},
  });
}

TEST(Lexer, Numbers) {
  // An underscore before a suffix belongs to the digits, so `1_i64` has suffix length 3. `2f64`
  // has no dot or exponent and stays an integer. In hex, `e` is a digit, so `0x1e5` is an integer.
  // `1.e3` lexes as `1`, `.`, `e3`.
  expect_tokens({
      {"0 12 1_000 0x1F 0o17 0b1010 0xff_u8 1u8 1_i64 0usize", "int:0 int:12 int:1_000 int:0x1F int:0o17 int:0b1010 int:0xff_u8/2 int:1u8/2 int:1_i64/3 int:0usize/5"},
      {"1.5 1e3 1E-3 2.5e+10 1.0f32 2f64 1e3_f64 0.1e1", "float:1.5 float:1e3 float:1E-3 float:2.5e+10 float:1.0f32/3 int:2f64/3 float:1e3_f64/3 float:0.1e1"},
      // a trailing dot makes a float, but not before another dot or an identifier
      {"1. 1..2 1.foo 1._x", "float:1. int:1 .+ . int:2 int:1 . foo int:1 . _x"},
      {"x.0.1", "x . float:0.1"},
      {"0x1e5 0b1u8 0o7i32", "int:0x1e5 int:0b1u8/2 int:0o7i32/3"},
      {"1.e3", "int:1 . e3"},
  });
  // Invalid-digit errors point at the bad digit: offset 4 in "0b102" and 3 in "0o78". Exponent and
  // base errors point at the literal's start.
  expect_errors({
      {"0x", "no valid digits found for number", 0},
      {"x 0b_", "no valid digits found for number", 2},
      {"0b102", "invalid digit for a base 2 literal", 4},
      {"0o78", "invalid digit for a base 8 literal", 3},
      {"1e", "expected at least one digit in exponent", 0},
      {"1.5e+", "expected at least one digit in exponent", 0},
      {"1em", "expected at least one digit in exponent", 0},
      {"0x1.5", "hexadecimal float literal is not supported", 0},
      {"0b1e3", "binary float literal is not supported", 0},
      {"0o1.0", "octal float literal is not supported", 0},
  });
}

TEST(Lexer, CharsAndBytes) {
  // Unicode escapes may contain underscores after the first digit, and a character literal may
  // carry a suffix, here of length 6.
  expect_tokens({
      {"'a' '\\n' '\\'' '\"' '\\x7f' '\\u{1F600}' '\\u{10_FFFF}' 'é' '字'", "char:'a' char:'\\n' char:'\\'' char:'\"' char:'\\x7f' char:'\\u{1F600}' char:'\\u{10_FFFF}' char:'é' char:'字'"},
      {"b'a' b'\\xff' b'\\0' b'\\''", "byte:b'a' byte:b'\\xff' byte:b'\\0' byte:b'\\''"},
      {"'a'suffix", "char:'a'suffix/6"},
  });
  expect_errors({
      {"''", "empty character literal", 0},
      {"'ab'", "character literal may only contain one codepoint", 0},
      {"'\\nx'", "character literal may only contain one codepoint", 0},
      {"'''", "character constant must be escaped: `'`", 1},
      {"'\t'", "character constant must be escaped: `\\t`", 1},
      {"'\n'", "character constant must be escaped: `\\n`", 1},
      {"'\r'", "character constant must be escaped: `\\r`", 1},
      {"b'\t'", "byte constant must be escaped: `\\t`", 2},
      {"' a", "unterminated character literal", 0},
      {"x '\\", "unterminated character literal", 2},
      {"b'a", "unterminated byte constant", 0},
      {"'\\q'", "unknown character escape: `q`", 1},
      {"b'\\q'", "unknown byte escape: `q`", 2},
      {"'\\x80'", "out of range hex escape", 1},
      {"'\\x8'", "numeric character escape is too short", 1},
      {"'\\xg0'", "invalid character in numeric character escape: `g`", 3},
      {"b'é'", "non-ASCII character in byte literal", 2},
      {"b'\\u{41}'", "unicode escape in byte string", 2},
      {"'\\u41'", "incorrect unicode escape sequence", 1},
      {"'\\u{}'", "empty unicode escape", 1},
      {"'\\u{_1}'", "invalid start of unicode escape: `_`", 4},
      {"'\\u{12'", "unterminated unicode escape", 1},
      {"'\\u{12g}'", "invalid character in unicode escape: `g`", 6},
      {"'\\u{1234567}'", "overlong unicode escape", 1},
      {"'\\u{110000}'", "invalid unicode character escape", 1},
      {"'\\u{D800}'", "invalid unicode character escape", 1},
  });
}

TEST(Lexer, Strings) {
  // A backslash-newline continuation and a CRLF stay inside the string token's text unchanged.
  expect_tokens({
      {"\"\" \"a\\\"b\" \"\\\\\" \"é\\u{e9}\\x41\\0\"", "str:\"\" str:\"a\\\"b\" str:\"\\\\\" str:\"é\\u{e9}\\x41\\0\""},
      {"\"line\\\n   next\" \"crlf\r\nin\"", "str:\"line\\\n   next\" str:\"crlf\r\nin\""},
      {"b\"a\\xff\" c\"é\\xff\" \"x\"suffix", "bytestr:b\"a\\xff\" cstr:c\"é\\xff\" str:\"x\"suffix/6"},
      {"r\"a\\b\" r#\"a\"b\"# r##\"x\"#y\"## br\"\\\" cr#\"x\"#", "rawstr:r\"a\\b\" rawstr:r#\"a\"b\"# rawstr:r##\"x\"#y\"## rawbytestr:br\"\\\" rawcstr:cr#\"x\"#"},
      // extra closing hashes are tokens of their own
      {"r#\"a\"##", "rawstr:r#\"a\"# #"},
      {"r\"\r\n\"", "rawstr:r\"\r\n\""},
  });
  expect_errors({
      {"\"abc", "unterminated double quote string", 0},
      {"x \"abc\\\"", "unterminated double quote string", 2},
      {"b\"abc", "unterminated double quote byte string", 0},
      {"c\"abc", "unterminated C string", 0},
      {"r#\"abc\"", "unterminated raw string", 0},
      {"br##\"abc\"#", "unterminated raw string", 0},
      {"r#1\"\"#", "found invalid character; only `#` is allowed in raw string delimitation: 1", 2},
      {"r##a", "found invalid character; only `#` is allowed in raw string delimitation: a", 3},
      {"r" + std::string(256, '#') + "\"x\"" + std::string(256, '#'),
       "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found 256", 0},
      {"\"a\\qb\"", "unknown character escape: `q`", 2},
      {"\"\\x80\"", "out of range hex escape", 1},
      {"\"\\x\"", "numeric character escape is too short", 1},
      {"\"a\rb\"", "bare CR not allowed in string, use \\r instead", 2},
      {"r\"a\rb\"", "bare CR not allowed in raw string", 3},
      {"b\"é\"", "non-ASCII character in byte string literal", 2},
      {"br\"é\"", "non-ASCII character in raw byte string literal", 3},
      {"b\"\\u{41}\"", "unicode escape in byte string", 2},
      {"c\"a\\0\"", "null characters in C string literals are not supported", 3},
      {"c\"\\x00\"", "null characters in C string literals are not supported", 2},
      {"c\"\\u{0}\"", "null characters in C string literals are not supported", 2},
      {std::string("c\"\0\"", 4), "null characters in C string literals are not supported", 2},
      {std::string("cr\"\0\"", 5), "null characters in C string literals are not supported", 3},
  });
}

TEST(Lexer, PunctuationIsJointBeforePunctuation) {
  // A punctuation token is joint when punctuation follows it with no blank between, so `::` and
  // `->` come out as two tokens with the first marked joint. `-5` lexes as `-` and a literal, like
  // `- 5`.
  expect_tokens({
      {"a::b -> => ..= <<=", "a :+ : b -+ > =+ > .+ .+ = <+ <+ ="},
      {"- 5 -5 !x", "- int:5 - int:5 ! x"},
      {"#![x] #[y]", "#+ ! [ x ] # [ y ]"},
      // not joint before a comment, before a delimiter, or at the end
      {"=// c\n=/* c */=()", "= = = ( )"},
      {"$x ~ @ ^ % | ? ;", "$ x ~ @ ^ % | ? ;"},
      {"&'a =='c'", "&+ 'a =+ =+ char:'c'"},
  });
}

TEST(Lexer, DelimitersArePaired) {
  TokenBuffer b;
  // Eleven tokens plus Eof. partner() links each opener to its closer both ways by token index.
  ASSERT_FALSE(lex(std::string("f(a[1], {x})"), b));
  // f ( a [ 1 ] , { x } ) Eof
  ASSERT_EQ(b.tokens.size(), 12u);
  EXPECT_EQ(b.tokens[1].partner(), 10u);
  EXPECT_EQ(b.tokens[10].partner(), 1u);
  EXPECT_EQ(b.tokens[3].partner(), 5u);
  EXPECT_EQ(b.tokens[7].partner(), 9u);
  EXPECT_EQ(b.tokens[11].kind, TokenKind::Eof);
  // Eof sits at the text's length, 12 bytes.
  EXPECT_EQ(b.tokens[11].offset, 12u);

  // An unclosed delimiter is reported at the innermost opener still open: offset 7 is the
  // function's `{`, since the `if` brace was closed; with 100000 `(` it is the last one, at 99999.
  expect_errors({
      {"fn f() { (a] }", "mismatched closing delimiter: `]`", 11},
      {"a)", "unexpected closing delimiter: `)`", 1},
      {"fn f() {\n  if x {\n}\n", "this file contains an unclosed delimiter", 7},
      {std::string(100000, '('), "this file contains an unclosed delimiter", 99999},
      {std::string(100000, '[') + "}", "mismatched closing delimiter: `}`", 100000},
  });
}

TEST(Lexer, CommentsAndDocComments) {
  expect_tokens({
      {"a // c\nb /* c /* nested */ c */ d", "a b d"},
      {"/// outer\n//! inner\n//// plain\n// plain", "doc/OuterLine:/// outer doc/InnerLine://! inner"},
      {"/** outer */ /*! inner */ /*** plain */ /**/ /*!*/ /* plain */", "doc/OuterBlock:/** outer */ doc/InnerBlock:/*! inner */ doc/InnerBlock:/*!*/"},
      {"///x\r\ny", "doc/OuterLine:///x y"},
      {"/** a\r\n b */", "doc/OuterBlock:/** a\r\n b */"},
      {"///", "doc/OuterLine:///"},
      {"// bare\rCR is fine in a comment\nx /* and \r here */", "x"},
  });
  // A bare CR is allowed in plain comments but rejected in doc comments, reported at the CR's
  // offset.
  expect_errors({
      {"a /* b", "unterminated block comment", 2},
      {"/* /* */", "unterminated block comment", 0},
      {"/** b", "unterminated block doc-comment", 0},
      {"/// a\rb", "bare CR not allowed in doc-comment", 5},
      {"/** a\rb */", "bare CR not allowed in doc-comment", 5},
  });
}

TEST(Lexer, ByteOrderMarkAndShebang) {
  // A `#!` is skipped as a shebang only at the very start (after a BOM) and only when the next
  // thing, past blanks and plain comments, is not `[`. A doc comment is not skipped, so `#!///
  // doc` counts as a shebang line.
  expect_tokens({
      {"\xEF\xBB\xBF" "fn", "kw:fn"},
      {"#!/usr/bin/env run\nfn", "kw:fn"},
      {"\xEF\xBB\xBF#!shebang\nx", "x"},
      {"#![no_std]", "#+ ! [ no_std ]"},
      {"#! /* c */ // c\n [attr]", "#+ ! [ attr ]"},
      {"#!/// doc\n[x]", "[ x ]"},
      {"x #!y", "x #+ ! y"},
  });
  TokenBuffer b;
  ASSERT_FALSE(lex(std::string("\xEF\xBB\xBF" "fn"), b));
  EXPECT_EQ(b.tokens[0].offset, 3u);  // offsets stay offsets into the text as given
}

TEST(Lexer, BlanksAndInvalidText) {
  // U+00A0 is not treated as a blank, but U+2028, U+200E, vertical tab, form feed, CR and U+0085
  // separate tokens.
  expect_tokens({{"a\u00a0", "ERROR unknown start of token: \\u{a0}"},
                 {"a\u2028b\u200ec\x0b\x0c\rd\u0085e", "a b c d e"}});
  // Invalid UTF-8 is reported at the first bad byte, even inside a string literal.
  expect_errors({
      {"ab\xff", "stream did not contain valid UTF-8", 2},
      {"\"\xc3\"", "stream did not contain valid UTF-8", 1},
  });
}

TEST(Lexer, SpansAndOwnership) {
  TokenBuffer b;
  ASSERT_FALSE(lex(std::string("  let x = \"s\";"), b));
  EXPECT_EQ(b.text_of(0u), "let");
  EXPECT_EQ(b.tokens[0].offset, 2u);
  // text_of also takes a token index: let, x, = and then the string is token 3.
  EXPECT_EQ(b.text_of(3u), "\"s\"");
  // the buffer owns its text: views survive moving and copying the buffer
  TokenBuffer moved = std::move(b);
  TokenBuffer copy = moved;
  moved = TokenBuffer{};
  EXPECT_EQ(copy.text_of(1u), "x");

  std::string text = "a b";
  TokenBuffer borrowed;
  ASSERT_FALSE(lex_borrowed(text, borrowed));
  // A borrowed buffer's text points into the caller's string, so that string must outlive the
  // buffer; the tokens are a, b and Eof.
  EXPECT_EQ(borrowed.text.data(), text.data());
  EXPECT_EQ(borrowed.tokens.size(), 3u);
}

}  // namespace
}  // namespace syntax
