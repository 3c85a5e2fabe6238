// Patterns: every form parses where patterns stand (match arms, `let`, parameters, closures,
// `for`), parameters keep the binding the analysis reads, and malformed patterns fail with their
// message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// The expected kinds in the table below are names, so comparisons print readable text. "?" covers
// any value outside the eight listed enumerators.
const char* pat_kind_name(PatKind k) {
  switch (k) {
    case PatKind::Ident: return "Ident";
    case PatKind::Wild: return "Wild";
    case PatKind::Tuple: return "Tuple";
    case PatKind::Struct: return "Struct";
    case PatKind::TupleStruct: return "TupleStruct";
    case PatKind::Path: return "Path";
    case PatKind::Reference: return "Reference";
    case PatKind::Other: return "Other";
  }
  return "?";
}

// Each pattern is wrapped in a match arm, and an empty first-error message means it parsed. The
// table includes the older `0...9` range, `union` and `default` as binding names, a leading `|`,
// and macros in pattern position.
TEST(Patterns, EveryFormParsesInAMatchArm) {
  const std::vector<std::string> patterns = {
      // literals and ranges
      "1", "-1", "-1.5", "b'a'", "\"s\"", "b\"s\"", "true", "'c'", "0..=9", "0..9", "5..", "..=5", "..5",
      "-5..=-1", "'a'..='z'", "i32::MIN..=0", "A..=B", "<T>::MIN..=<T>::MAX", "0...9", "0.0..1.0",
      // bindings
      "x", "mut x", "ref x", "ref mut x", "x @ Some(_)", "ref mut x @ 1..=5", "r#type", "union", "default",
      // wildcards, rest, groups
      "_", "(..)", "(a, ..)", "(.., a)", "(a, .., b)", "()", "(a,)", "(a)", "[]", "[a, b]", "[a, .., b]",
      "[first, rest @ ..]", "[.., last]", "[a, ..]",
      // paths, structs, tuple structs
      "None", "a::B", "::a::B", "Self", "Self::A", "<T as Tr>::C", "E::<u8>::A", "Some(x)", "S(a, b,)",
      "S(..)", "S {}", "S { a }", "S { a, .. }", "S { a: 1, b: (c, d) }", "S { ref mut a, mut b, ref c }",
      "S { 0: a, 1: b }", "S { #[cfg(x)] a, .. }", "Self { a }", "a::S { b: S { c } }",
      // references
      "&x", "&mut x", "&&x", "&(a, b)", "&[a, b]", "&0...9",
      // alternatives
      "A | B", "| A | B", "Some(1 | 2)", "(A | B, C)", "S { a: 1 | 2 }", "[A | B]",
      // macros
      "m!()", "m![x]", "a::m! { x }",
  };
  for (const std::string& pat : patterns) {
    std::string src = "fn f() { match x { " + pat + " => {} } }";
    SyntaxError err = first_error(src);
    EXPECT_EQ(err.message, "") << pat;
  }
}

// The same grammar must be accepted in `let`, `if let`, `while let`, `for`, closure parameters,
// function parameters, and bodiless trait method parameters, including alternatives after `let`
// and `if let`.
TEST(Patterns, EveryPlaceReadsPatterns) {
  const std::vector<std::string> sources = {
      "fn f() { let (a, mut b) = t; }",
      "fn f() { let A | B = x; }",
      "fn f() { if let Some(x) | None = y {} }",
      "fn f() { while let [a, b, ..] = s {} }",
      "fn f() { for (i, &x) in v.iter().enumerate() {} }",
      "fn f() { let c = |(a, b): (u8, u8), &c, S { d, .. }| a; }",
      "fn f((a, b): (u8, u8), S { c, .. }: S, [d, e]: [u8; 2], &f: &u8, _: u8) {}",
      "trait T { fn f(&self, (a, b): (u8, u8)); }",
  };
  for (const std::string& src : sources) EXPECT_EQ(first_error(src).message, "") << src;
}

// A function parameter's pattern keeps its kind, and a binding its name, `ref` and `mut`.
TEST(Patterns, ParametersKeepTheirBinding) {
  struct Case {
    std::string param;
    std::string kind;
    std::string ident;
    bool by_ref;
    bool is_mut;
  };
  // Only a bare binding is Ident, with or without `ref`, `mut`, an `@` subpattern or a raw name.
  // `(a)` in parentheses is Other, as are slices, literals and macros. `&mut x` is Reference, and
  // `mut` there sets no `is_mut`.
  const std::vector<Case> cases = {
      {"x: u8", "Ident", "x", false, false},
      {"mut x: u8", "Ident", "x", false, true},
      {"ref x: u8", "Ident", "x", true, false},
      {"ref mut x: u8", "Ident", "x", true, true},
      {"x @ 1..=5: u8", "Ident", "x", false, false},
      {"r#type: u8", "Ident", "type", false, false},
      {"_: u8", "Wild", "", false, false},
      {"(a, b): (u8, u8)", "Tuple", "", false, false},
      {"(..): (u8, u8)", "Tuple", "", false, false},
      {"(a): u8", "Other", "", false, false},
      {"S { a }: S", "Struct", "", false, false},
      {"S(a): S", "TupleStruct", "", false, false},
      {"a::B: u8", "Path", "", false, false},
      {"&x: &u8", "Reference", "", false, false},
      {"&mut x: &mut u8", "Reference", "", false, false},
      {"[a, b]: [u8; 2]", "Other", "", false, false},
      {"1: u8", "Other", "", false, false},
      {"m!(): u8", "Other", "", false, false},
  };
  for (const Case& c : cases) {
    ParsedFile f = parsed("fn f(" + c.param + ") {}");
    ASSERT_EQ(f.file.items.size(), 1u) << c.param;
    ASSERT_EQ(f.file.items[0].sig->inputs.size(), 1u) << c.param;
    const FnArg& arg = f.file.items[0].sig->inputs[0];
    EXPECT_EQ(pat_kind_name(arg.pat.kind), c.kind) << c.param;
    // The pattern name is converted to std::string for comparison. Every non-Ident row expects it
    // empty.
    EXPECT_EQ(std::string(arg.pat.ident), c.ident) << c.param;
    EXPECT_EQ(arg.pat.by_ref, c.by_ref) << c.param;
    EXPECT_EQ(arg.pat.is_mut, c.is_mut) << c.param;
    // The pattern's tokens end before the `:` of the type.
    std::string param_pat = c.param.substr(0, c.param.rfind(": "));
    EXPECT_EQ(source_of(f, arg.pat.tokens), rendered(param_pat)) << c.param;
  }
}

// Columns count from 1 across the whole one-line source. In "fn f() { let 1..= = x; }" column 19
// is the second `=`, where the range's end was expected. In `A || B` column 23 is the second `|`:
// the first is read as the alternative separator and the second stands where a pattern must.
TEST(Patterns, MalformedPatternsFailWithTheirMessage) {
  struct Failure {
    std::string src;
    std::string message;
    std::uint32_t column;
  };
  const std::vector<Failure> cases = {
      {"fn f() { let 1..= = x; }", "inclusive range with no end", 19},
      {"fn f() { let ..= = x; }", "inclusive range with no end", 18},
      {"fn f() { let (a b) = x; }", "expected `,` or `)`", 17},
      {"fn f() { let [a b] = x; }", "expected `,` or `]`", 17},
      {"fn f() { let S { a b } = x; }", "expected `,` or `}`", 20},
      {"fn f() { let S { .., a } = x; }", "expected `}`", 20},
      {"fn f() { let S { 0 } = x; }", "expected identifier", 18},
      {"fn f() { let ref = x; }", "expected identifier", 18},
      {"fn f() { let mut 1 = x; }", "expected identifier", 18},
      {"fn f() { let - x = y; }", "expected literal", 16},
      {"fn f() { let = x; }", "expected pattern", 14},
      {"fn f() { let box x = y; }", "expected pattern", 14},
      {"fn f() { let x @ = y; }", "expected pattern", 18},
      {"fn f() { match x { &0..=9 => {} } }", "expected one of `=>`, `if`, or `|`", 22},
      {"fn f() { match x { A || B => {} } }", "expected pattern", 23},
      {"fn f() { match x { A | => {} } }", "expected pattern", 24},
      {"fn f(A | B: u8) {}", "expected `:`", 8},
  };
  for (const Failure& c : cases) {
    SyntaxError err = first_error(c.src);
    EXPECT_EQ(err.message, c.message) << c.src;
    EXPECT_EQ(line_column(c.src, err.offset).column, c.column) << c.src;
  }
}

// Each form nests 100000 levels, far past the 256-level limit. The parser must stop with kTooDeep
// instead of accepting or failing otherwise.
TEST(Patterns, DeepNestingEndsInAnError) {
  const std::size_t n = 100000;
  const std::vector<std::string> nested = {
      "fn f() { let " + repeat("(", n) + "x" + repeat(")", n) + " = 1; }",
      "fn f() { let " + repeat("[", n) + "x" + repeat("]", n) + " = 1; }",
      "fn f() { let " + repeat("&", n) + "x = 1; }",
      "fn f() { let " + repeat("S(", n) + repeat(")", n) + " = 1; }",
      "fn f() { let " + repeat("S { a: ", n) + "x" + repeat("}", n) + " = 1; }",
      "fn f() { let " + repeat("x @ ", n) + "_ = 1; }",
      "fn f(" + repeat("(", n) + "x" + repeat(")", n) + ": u8) {}",
  };
  // Only the first 30 characters are printed on failure, which keeps the message readable.
  for (const std::string& src : nested) EXPECT_EQ(first_error(src).message, kTooDeep) << src.substr(0, 30);
  // 100000 alternatives form a flat list, not nesting, so they parse without error.
  EXPECT_EQ(first_error("fn f() { match x { A" + repeat(" | A", n) + " => {} } }").message, "");
}

}  // namespace
}  // namespace syntax
