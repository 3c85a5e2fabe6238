// Blocks and statements: `let` forms, items declared in bodies, where a statement ends without a
// `;`, attributes on statements, and the messages of malformed statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// A row with an empty message expects the body to parse. Such rows give column 1, which is then
// compared with the column of the default error's offset.
struct Failure {
  std::string body;  // the inside of `fn f() { ... }`
  std::string message;
  std::uint32_t column;  // in the whole line `fn f() { <body> }`
};

// The body is wrapped so columns count from 1 across "fn f() { " plus the body. The body's first
// character is therefore column 10.
void expect_body_failures(const std::vector<Failure>& cases) {
  for (const Failure& c : cases) {
    std::string src = "fn f() { " + c.body + " }";
    SyntaxError err = first_error(src);
    EXPECT_EQ(err.message, c.message) << c.body;
    EXPECT_EQ(line_column(src, err.offset).column, c.column) << c.body;
  }
}

// Returns the item names in list order, so tests can compare whole lists at once.
std::vector<std::string> idents(const List<Item>& items) {
  std::vector<std::string> out;
  for (const Item& item : items) out.emplace_back(item.ident);
  return out;
}

// Each body must parse. The list covers empty bodies and stray `;`, tail expressions without `;`,
// brace-bodied macros with no `;`, inner attributes and doc comments, `union` as an ordinary name,
// and item declarations mixed with statements.
TEST(Statements, EachFormParses) {
  const std::vector<std::string> bodies = {
      "",
      ";;;",
      "let x;",
      "let x: u8;",
      "let x = 1;",
      "let mut x: Vec<u8> = Vec::new();",
      "let (a, b): (u8, u8) = t;",
      "let Some(x) = y else { return };",
      "let Ok(x) | Err(x) = r;",
      "let x = if a { 1 } else { 2 };",
      "let x = loop { break 1 };",
      "let x = match y { _ => 1 };",
      "x; y",
      "f(); g()",
      "*x = 1; *y += 2",
      "x?;",
      "return;",
      "println!(\"{}\", x); vec![1]; m! { } m! { }",
      "m!(x).unwrap();",
      "m! {}.len();",
      "#![allow(unused)] let x = 1;",
      "//! inner doc\nlet x = 1;",
      "#[cfg(a)] let x = 1; #[cfg(b)] f(); #[cfg(c)] { } /// doc\nx",
      "struct S; impl S { fn g(&self) {} } S.g()",
      "macro_rules! m { () => {} } m!()",
      "unsafe { f() } unsafe fn g() {} const fn h() {} const X: u8 = 1; const { 1 };",
      "async fn g() {} async { 1 }; async move {}; x",
      "union U { a: u8 } let union = 1; union.f();",
      "extern crate core; extern \"C\" { fn g(); } extern \"C\" fn h() {}",
      "use std::mem; mod m {} enum E {} trait T {} type A = u8; static S: u8 = 1;",
      "crate::f(); self::g(); super::h(); <T as U>::v(); ::std::w();",
  };
  for (const std::string& body : bodies) {
    std::string src = "fn f() { " + body + " }";
    SyntaxError err = first_error(src);
    EXPECT_EQ(err.message, "") << body;
  }
}

// A block-like expression ends its statement, so an operator after it starts the next one:
// `match x {} - 1` is `match x {}` and `-1`. Only `.` and `?` go on with it.
TEST(Statements, BlockLikeExpressionsEndTheirStatement) {
  // Worked columns: in "match x {}.len() y" the `y` is body offset 17, so column 27. In "{ 1 } as
  // u8" the block ends the statement, so `as` at column 16 starts a new expression and is not one.
  // "/// doc\n" fails on the next line, where the closing `}` sits at column 2. A let-else
  // initializer may not end in `}` unless it is parenthesised.
  expect_body_failures({
      {"if a {} *x = 1;", "", 1},
      {"match x {} - 1", "", 1},
      {"loop {} (a, b)", "", 1},
      {"{ } [1, 2]", "", 1},
      {"'a: { } &x", "", 1},
      {"while a {} for x in y {} unsafe {} const {} x", "", 1},
      {"if a { b } else { c }.len()", "", 1},
      {"match x {}?", "", 1},
      {"m! {} (x)", "", 1},
      {"{ 1 } as u8", "expected expression", 16},
      {"match x {}.len() y", "expected `;`", 27},
      {"m!() x", "expected `;`", 15},
      {"m![] x", "expected `;`", 15},
      {"S {} x", "expected `;`", 15},
      {"async {} x", "expected `;`", 19},
      {"|| {} x", "expected `;`", 16},
      {"x = if a {} else {} y", "expected `;`", 30},
      {"let x = 1 y", "expected `;`", 20},
      {"let x = 1", "unexpected end of input, expected `;`", 20},
      {"let x = 1 else { };", "", 1},
      {"let x = 1 else y;", "expected `{`", 25},
      {"let Some(x) = S { a } else { return };", "right curly brace `}` before `else` in a `let...else` statement not allowed", 32},
      {"let Some(x) = m! {} else { return };", "right curly brace `}` before `else` in a `let...else` statement not allowed", 30},
      {"let Some(x) = (S { a }) else { return };", "", 1},
      {"let x: = 1;", "expected type", 17},
      {"let = 1;", "expected pattern", 14},
      {"#[a]", "expected statement after outer attribute", 15},
      {"/// doc\n", "expected statement after outer attribute", 2},
      {"x; #![a] y", "an inner attribute is not permitted in this context", 13},
      {"let x = 1; }", "unexpected closing delimiter: `}`", 23},
  });
}

// Items declared anywhere in a function body belong to that function, in source order; items of
// nested functions and of initializers belong to those.
TEST(Statements, ItemsInBodiesGoToTheEnclosingItem) {
  // Items are gathered from if branches, closures, match arms and const initializers into the
  // enclosing item. Items inside nested `fn g` and the initializers of `E`, `I` and `K` stay with
  // those items.
  ParsedFile f = parsed(
      "fn f() {\n"
      "  struct A;\n"
      "  if x { enum B {} } else { let c = || { struct C; }; }\n"
      "  fn g() { struct D; }\n"
      "  const E: u8 = { struct F; 1 };\n"
      "  match x { _ => { type G = u8; } }\n"
      "  macro_rules! h { () => {} }\n"
      "}\n"
      "const I: [u8; 1] = [{ struct J; 1 }];\n"
      "static K: u8 = match 1 { _ => { fn l() {} 1 } };\n");
  ASSERT_EQ(f.file.items.size(), 3u);
  const Item& fn_f = f.file.items[0];
  // Index 3 is `g`, holding `D`. Index 4 is `E`, holding `F`. `macro_rules! h` is an item of kind
  // Macro at index 6.
  EXPECT_EQ(idents(fn_f.items), (std::vector<std::string>{"A", "B", "C", "g", "E", "G", "h"}));
  EXPECT_EQ(idents(fn_f.items[3].items), (std::vector<std::string>{"D"}));
  EXPECT_EQ(idents(fn_f.items[4].items), (std::vector<std::string>{"F"}));
  EXPECT_EQ(fn_f.items[6].kind, ItemKind::Macro);
  EXPECT_EQ(idents(f.file.items[1].items), (std::vector<std::string>{"J"}));
  EXPECT_EQ(idents(f.file.items[2].items), (std::vector<std::string>{"l"}));
  // The body's items leave the file's own list alone.
  EXPECT_EQ(idents(f.file.items), (std::vector<std::string>{"f", "I", "K"}));
}

// Attributes on statements, expressions, arms, fields and closure parameters reach the log in
// source order, with the items' own.
TEST(Statements, AttributesInBodiesAreLogged) {
  // Seventeen attributes are placed on the item, the body, statements, array elements, fields,
  // call arguments, struct-literal fields, match arms, closure parameters, macro statements, unary
  // and binary operands, and an `if` condition.
  ParsedFile f = parsed(
      "#[a1] fn f() {\n"
      "  #![a2]\n"
      "  #[a3] let x = [#[a4] 1];\n"
      "  #[a5] struct S { #[a6] x: u8 }\n"
      "  g(#[a7] x, S { #[a8] x });\n"
      "  match x { #[a9] _ => |#[a10] y| y }\n"
      "  #[a11] m!();\n"
      "  let y = #[a12] x;\n"
      "  y = #[a13] -#[a14] x + #[a15] &#[a16] y;\n"
      "  if #[a17] x { }\n"
      "}\n");
  std::vector<std::string> logged;
  // The log stores token ranges. Rendering them lets the test compare text, where `a2` is inner
  // and so reads "#! [a2]".
  for (TokenRange range : f.file.attribute_log) logged.push_back(source_of(f, range));
  std::vector<std::string> expected;
  for (int i = 1; i <= 17; ++i)
    expected.push_back((i == 2 ? "#! [a" : "# [a") + std::to_string(i) + "]");
  EXPECT_EQ(logged, expected);
}

TEST(Statements, DeepNestingEndsInAnError) {
  // Each of the nine forms below nests 100000 times and must stop with the depth message.
  // Statements, closures, `return` and assignment nest as well as blocks.
  const std::size_t n = 100000;
  auto repeat = [](const std::string& s, std::size_t count) {
    std::string out;
    out.reserve(s.size() * count);
    for (std::size_t i = 0; i < count; ++i) out += s;
    return out;
  };
  const std::string too_deep = "nesting too deep: more than 256 levels";
  const std::vector<std::string> nested = {
      "fn f() { " + repeat("{", n) + repeat("}", n) + " }",
      "fn f() { " + repeat("if a {", n) + repeat("}", n) + " }",
      "fn f() { " + repeat("loop {", n) + repeat("}", n) + " }",
      "fn f() { " + repeat("match x { _ => ", n) + "1" + repeat("}", n) + " }",
      "fn f() { " + repeat("let x = {", n) + repeat("};", n) + " }",
      "fn f() { " + repeat("fn g() {", n) + repeat("}", n) + " }",
      "fn f() { " + repeat("|x| ", n) + "1; }",
      "fn f() { " + repeat("return ", n) + "1; }",
      "fn f() { " + repeat("x = ", n) + "1; }",
  };
  for (const std::string& src : nested) EXPECT_EQ(first_error(src).message, too_deep) << src.substr(0, 30);

  // Long flat sequences do not nest.
  EXPECT_EQ(first_error("fn f() { " + repeat("x;", n) + " }").message, "");
  EXPECT_EQ(first_error("fn f() { if a {}" + repeat(" else if a {}", n) + " }").message, "");
  EXPECT_EQ(first_error("fn f() { x" + repeat(".f()?", n) + "; }").message, "");
  EXPECT_EQ(first_error("fn f() { x" + repeat(" + x", n) + "; }").message, "");
}

}  // namespace
}  // namespace syntax
