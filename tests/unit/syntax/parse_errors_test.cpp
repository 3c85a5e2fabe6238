// Malformed files: the first problem's message, worded as a Rust parser words it, and where it is.
// Deep nesting ends in an error, never in a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

TEST(ParseErrors, Delimiters) {
  expect_failures({
      {"struct S {", "this file contains an unclosed delimiter", "1:10"},
      {"mod m {\n  fn f() {\n}\n", "this file contains an unclosed delimiter", "1:7"},
      {"type T = fn(u8;", "this file contains an unclosed delimiter", "1:12"},
      {"struct S { a: (u8] }", "mismatched closing delimiter: `]`", "1:18"},
      {"fn f() {} )", "unexpected closing delimiter: `)`", "1:11"},
      {"}", "unexpected closing delimiter: `}`", "1:1"},
  });
}

TEST(ParseErrors, StrayAndMissingTokens) {
  expect_failures({
      {"struct S; ;", "expected item, found `;`", "1:11"},
      {"struct S { a: u8 }\n5", "expected item, found `5`", "2:1"},
      {"pub pub struct S;", "expected item, found keyword `pub`", "1:5"},
      {"pub", "expected item, found end of input", "1:4"},
      {"let x = 1;", "expected item, found keyword `let`", "1:1"},
      {"struct S(u8) x;", "expected `;`", "1:14"},
      {"struct S(u8)", "unexpected end of input, expected `;`", "1:13"},
      {"use a::b\nstruct S;", "expected `;`", "2:1"},
      {"use a::b", "unexpected end of input, expected `;`", "1:9"},
      {"use a::{b c};", "expected `,` or `}`", "1:11"},
      {"use a::;", "expected identifier", "1:8"},
      {"use a::b::*::c;", "expected `;`", "1:12"},
      {"type T = u8 struct S;", "expected `;`", "1:13"},
      {"static X: u8", "unexpected end of input, expected `;`", "1:13"},
      {"static X = 1;", "expected `:`", "1:10"},
      {"extern crate;", "expected identifier", "1:13"},
      {"mod m", "unexpected end of input, expected `;` or `{`", "1:6"},
      {"struct S { a u8 }", "expected `:`", "1:14"},
      {"struct S { a: u8; b: u8 }", "expected `,` or `}`", "1:17"},
      {"struct S { a: u8 b: u8 }", "expected `,` or `}`", "1:18"},
      {"struct S(u8 u8);", "expected `,` or `)`", "1:13"},
      {"struct S<T;", "expected `,` or `>`", "1:11"},
      {"struct S;\nstruct", "unexpected end of input, expected identifier", "2:7"},
      {"enum E { A B }", "expected `,` or `}`", "1:12"},
      {"enum E { 1 }", "expected identifier", "1:10"},
      {"trait T { fn f(&self) }", "unexpected end of input, expected `;` or `{`", "1:23"},
      {"impl X", "unexpected end of input, expected `{`", "1:7"},
      {"impl !X for {}", "expected type", "1:13"},
      {"impl fn() for X {}", "expected a trait, found type", "1:6"},
      {"impl<T> X<T> for {}", "expected type", "1:18"},
      {"fn f() -> {}", "expected type", "1:11"},
      {"fn f(...) -> u8 x", "expected `;` or `{`", "1:17"},
      {"m!()", "unexpected end of input, expected `;`", "1:5"},
      {"m! x", "unexpected end of input, expected `{`", "1:5"},
      {"m x", "expected one of `!` or `::`", "1:3"},
      {"macro_rules! m", "unexpected end of input, expected `{`", "1:15"},
      {"type T = Vec<u8>>;", "expected `;`", "1:17"},
      {"type T = &mut;", "expected type", "1:14"},
      {"type T = *u8;", "expected `mut` or `const` keyword", "1:11"},
      {"type T = impl;", "expected trait bound", "1:14"},
      {"type T = (u8 u8);", "expected `,` or `)`", "1:14"},
      {"type T = <u8>;", "expected `::`", "1:14"},
      {"type T = a::;", "expected `;`", "1:11"},
  });
}

// A reserved word in an identifier position is named with its category, keyword or reserved
// identifier, and the position is where that word starts.
TEST(ParseErrors, KeywordsWhereAnIdentifierBelongs) {
  expect_failures({
      {"struct fn;", "expected identifier, found keyword `fn`", "1:8"},
      {"struct S { type: u8 }", "expected identifier, found keyword `type`", "1:12"},
      {"enum E { Self }", "expected identifier, found keyword `Self`", "1:10"},
      {"mod _ {}", "expected identifier, found reserved identifier `_`", "1:5"},
      {"fn match() {}", "expected identifier, found keyword `match`", "1:4"},
      // The keywords of later editions are identifiers where the grammar does not expect them.
      {"fn async() {} struct dyn; mod try {} enum gen {} union union {}", "", "1:1"},
  });
}

// Reaching the closing delimiter of a group is worded as end of input. In struct S { a: u8, #[a] }
// the error sits at column 24, the closing brace, and the trait case likewise reports its closing
// brace. An outer doc comment counts as an attribute, so one at the end of a file reports its end
// column, 2:8.
TEST(ParseErrors, MisplacedAttributes) {
  expect_failures({
      {"struct S;\n#[a]", "expected item after attributes", "2:5"},
      {"struct S;\n/// doc", "expected item after attributes", "2:8"},
      {"#[a]", "expected item after attributes", "1:5"},
      {"mod m {\n  #[a]\n}", "expected item after attributes", "3:1"},
      {"trait T { fn f(); #[a] }", "expected item after attributes", "1:24"},
      {"fn f() {}\n#![a]", "an inner attribute is not permitted in this context", "2:1"},
      {"struct S;\n//! doc", "expected outer doc comment", "2:1"},
      {"struct S { #![a] x: u8 }", "an inner attribute is not permitted in this context", "1:12"},
      {"struct S { a: u8, #[a] }", "unexpected end of input, expected identifier", "1:24"},
      {"enum E { A, #[a] }", "unexpected end of input, expected identifier", "1:18"},
      {"struct S(#[a]);", "unexpected end of input, expected type", "1:14"},
  });
}

// Errors found while lexing surface through the file parse at the position of the offending
// literal or escape. The unterminated doc string is reported at its opening quote, column 9, and
// the unknown escape at its backslash, column 10.
TEST(ParseErrors, LexicalProblemsReachTheFileParse) {
  expect_failures({
      {"/* abc", "unterminated block comment", "1:1"},
      {"struct S;\n/* a /* b */", "unterminated block comment", "2:1"},
      {"/** abc", "unterminated block doc-comment", "1:1"},
      {"#[doc = \"abc]\nstruct S;", "unterminated double quote string", "1:9"},
      {"#[a(b\"x)]", "unterminated double quote byte string", "1:5"},
      {"#[a(r#\"x\")]", "unterminated raw string", "1:5"},
      {"#[doc = \"\\q\"] struct S;", "unknown character escape: `q`", "1:10"},
      {"#[a(b\"\\u{41}\")] struct S;", "unicode escape in byte string", "1:7"},
      {"#[a(\"\\u{110000}\")] struct S;", "invalid unicode character escape", "1:6"},
      {"#[a(0b102)] struct S;", "invalid digit for a base 2 literal", "1:9"},
      {"#[a(1e)] struct S;", "expected at least one digit in exponent", "1:5"},
      {"#[a(0x)] struct S;", "no valid digits found for number", "1:5"},
      {"#[a('ab')] struct S;", "character literal may only contain one codepoint", "1:5"},
      {"struct S { a: u8 } \xE2\x80\x9C", "unknown start of token: \\u{201c}", "1:20"},
  });
}

// Each level of nesting holds a stack frame; past the limit the parse ends with an error.
TEST(ParseErrors, DeepNestingEndsInAnError) {
  // Every case nests this many levels deep, and the test expects each one to end in the depth
  // error rather than a crash.
  const std::size_t n = 100000;
  // Each entry nests a different grammar rule: parenthesised and array types, modules, references,
  // pointers, generic arguments, qualified paths, fn return types, trait bounds, use trees and
  // trait bodies. Together they show that each of these recursive paths stops at the limit.
  const std::vector<std::string> nested = {
      "type T = " + repeat("(", n) + "u8" + repeat(")", n) + ";",
      "type T = " + repeat("[", n) + "u8" + repeat("]", n) + ";",
      repeat("mod a { ", n) + repeat("}", n),
      "type T = " + repeat("&", n) + "u8;",
      "type T = " + repeat("*const ", n) + "u8;",
      "type T = " + repeat("Vec<", n) + "u8" + repeat(">", n) + ";",
      "type T = " + repeat("<", n) + "u8" + repeat(">::A", n) + ";",
      "type T = " + repeat("fn() -> ", n) + "u8;",
      "trait A: " + repeat("(", n) + "B" + repeat(")", n) + " {}",
      "use " + repeat("a::{", n) + "b" + repeat("}", n) + ";",
      repeat("trait A { ", n) + repeat("}", n),
  };
  // Only the first 20 characters go into a failure message, since each source is hundreds of
  // thousands of characters long.
  for (const std::string& src : nested) EXPECT_EQ(first_error(src).message, kTooDeep) << src.substr(0, 20);

  // Bare unmatched openers report the delimiter error rather than the depth error. In the third
  // case the first ] meets the innermost {, which gives a mismatch.
  EXPECT_EQ(first_error(repeat("(", n)).message, "this file contains an unclosed delimiter");
  EXPECT_EQ(first_error(repeat("[", n)).message, "this file contains an unclosed delimiter");
  EXPECT_EQ(first_error(repeat("{", n) + repeat("]", n)).message, "mismatched closing delimiter: `]`");

  // Token trees that are stepped over (macro bodies, attribute arguments) may nest freely, and so
  // may long flat sequences.
  EXPECT_EQ(first_error("m!" + repeat("(", n) + repeat(")", n) + ";").message, "");
  // An empty message means no error was found. Attribute arguments, like the macro body above, are
  // stepped over as a token tree whatever their depth.
  EXPECT_EQ(first_error("#[a" + repeat("[", n) + repeat("]", n) + "] struct S;").message, "");
  // A path of 100000 segments, and the 100000 inner attributes and items below, are flat, so their
  // length alone does not produce the depth error.
  EXPECT_EQ(first_error("type T = " + repeat("a::", n) + "b;").message, "");
  EXPECT_EQ(first_error(repeat("#![a]\n", n)).message, "");
  EXPECT_EQ(first_error(repeat("struct S;", n)).message, "");
}

}  // namespace
}  // namespace syntax
