// The expression grammar: every family parses in a function body, initializers keep the trees
// the analysis reads (and only those), precedence shows where it decides acceptance, and each
// malformed form fails with its own message at its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// The source text a token range covers.
std::string source_text(const ParsedFile& f, TokenRange range) {
  // Guards the empty range, for which tokens[range.end - 1] would read before the range.
  if (range.empty()) return "";
  std::uint32_t begin = f.buffer.tokens[range.begin].offset;
  const Token& last = f.buffer.tokens[range.end - 1];
  // Slices the source from the first token's offset to the end of the last token, so original
  // spacing survives: "<T as Tr>::C" stays as written, unlike render_tokens.
  return std::string(f.buffer.text.substr(begin, last.offset + last.length() - begin));
}

// The tree as text: each built kind with its operands, `Other` with its tokens.
std::string shape(const ParsedFile& f, const Expr& e) {
  // Renders the operands in order, comma separated, inside the given name's parentheses.
  auto list = [&](const char* name) {
    std::string out = std::string(name) + "(";
    for (std::size_t i = 0; i < e.elems.size(); ++i) out += (i ? ", " : "") + shape(f, e.elems[i]);
    return out + ")";
  };
  switch (e.kind) {
    case ExprKind::Lit:
      // A literal's range must start at its literal token, so in "#[a] 1" the attribute lies
      // outside the expression's tokens.
      EXPECT_EQ(e.tokens.begin, e.literal);
      return "Lit " + std::string(f.buffer.text_of(e.literal));
    case ExprKind::Path:
      return "Path " + source_text(f, e.tokens);
    case ExprKind::Unary:
      // The operator character follows "Unary"; an operand that was not kept leaves the
      // parentheses empty.
      return std::string("Unary") + e.op + "(" + (e.elems.empty() ? "" : shape(f, e.elems[0])) + ")";
    case ExprKind::Reference:
      return list(e.is_mut ? "RefMut" : "Ref");
    case ExprKind::Paren:
      return list("Paren");
    case ExprKind::Tuple:
      return list("Tuple");
    case ExprKind::Array:
      return list("Array");
    case ExprKind::Group:
      return list("Group");
    case ExprKind::Other:
      // Kinds without a tree show only the source text they span.
      return "Other " + source_text(f, e.tokens);
  }
  // Reached only for a kind the switch does not list.
  return "?";
}

TEST(Expressions, EveryFamilyParsesInABody) {
  // Only acceptance is tested here; each text is parsed as one statement of a function body.
  const std::vector<std::string> exprs = {
      // literals, paths, macros
      "1", "-1", "b'a'", "\"s\"", "r#\"raw\"#", "1.5e3f64", "true", "a::b::C", "::std::f", "Vec::<u8>::new()",
      "<T as Tr>::f(x)", "<[u8]>::len(x)", "<Vec<u8>>::new()", "self.a", "Self::X", "super::f()", "crate::f()",
      "m!(x)", "m![x]", "m! { x }", "a::m!(x).len()", "f::<{ N + 1 }>()",
      // operators and precedence
      "a + b * c - d / e % f", "a << b >> c", "a & b | c ^ d", "a && b || !c", "a == b && c != d",
      "a < b || c > d || e <= f || g >= h", "-a.b()", "!*a?", "&a[0]", "&&x", "& &x", "&mut x", "&&mut x",
      "&raw const x", "&raw mut x", "*a = b", "a += b", "a -= b", "a *= b", "a /= b", "a %= b", "a ^= b",
      "a &= b", "a |= b", "a <<= b", "a >>= b", "a = b = c", "x as u8 as char", "-1 as u8", "x as u64 <= y",
      "x as *const T as usize", "a as u8 > b", "a <-b",
      // postfix
      "x?", "x.await", "x.await?.f", "f(a, b,)(c)", "a.b::<u8>(c)", "a[b][c]", "x.0", "x.0.1", "x.0.1.2",
      "1.max(2)", "1.0.max(2.0)", "x.r#type", "f(#[a] x)", "x = #[a] y", "x + #[a] -#[b] y",
      // ranges, in every position
      "..", "a..", "..b", "..=b", "a..b", "a..=b", "&x[..]", "x[1..]", "(..)", "x = ..", "[..1, 2..]",
      "f(..=3)", "a..b + 1",
      // groups
      "()", "(a)", "(a,)", "(a, b)", "[]", "[a, b,]", "[0u8; N]", "[#[a] x, y]", "(#[a] x, y)",
      // struct literals
      "S {}", "S { a, b: 1 }", "S { a, ..base }", "S { 0: x, 1: y }", "a::S::<u8> { a }", "Self { a }",
      "S { #[cfg(a)] a: 1 }", "<S as T>::A { a: 1 }",
      // closures
      "|| 1", "| | 1", "|a| a + 1", "|a: u8, (b, c)| -> u8 { a }", "|| -> impl A + B { x }", "move |x| x", "async || {}",
      "async move |x| x", "|&x, mut y, #[a] z| x", "|_| ()", "|x| |y| x + y",
      // blocks and control flow
      "{ 1 }", "unsafe { 1 }", "const { 1 }", "async { 1 }", "async move { x.await }", "'a: { break 'a 1 }",
      "if a { } else if b { } else { }", "if let Some(x) = y { }", "if let Some(x) = y && let Some(z) = x && z {}",
      "if let A | B = x {}", "while x {}", "while let Some(x) = it.next() {}", "'a: while let Some(x) = y {}",
      "for x in xs {}", "for (a, b) in m.iter() {}", "'outer: for i in 0.. { continue 'outer; }",
      "loop { break }", "'a: loop { break 'a 5 }", "match x { }", "match x { _ => {} }",
      "match x { A => 1, B | C if c => 2, #[cfg(a)] D => {} E => return, }", "match x { | A | B => 1 }",
      "match x { #![allow(a)] _ => () }", "return", "return x", "break", "continue", "_ = f()", "(a, _) = t",
      "S { a, .. } = s", "[a, b] = c",
  };
  for (const std::string& e : exprs) {
    std::string src = "fn f() { " + e + "; }";
    // An empty message means the source parsed.
    SyntaxError err = first_error(src);
    EXPECT_EQ(err.message, "") << e;
  }
}

TEST(Expressions, InitializersAndDiscriminantsKeepTheirTrees) {
  struct Case {
    std::string expr;
    std::string shape;
  };
  // The shapes show which sub-trees are kept: literals, paths, unary operators, references,
  // parentheses, tuples and arrays, with anything else folded into Other.
  const std::vector<Case> cases = {
      {"1", "Lit 1"},
      {"b'a'", "Lit b'a'"},
      {"#[a] 1", "Lit 1"},
      {"\"text\"", "Lit \"text\""},
      {"-1", "Unary-(Lit 1)"},
      {"!x", "Unary!(Path x)"},
      {"*x", "Unary*(Path x)"},
      {"- -1", "Unary-(Unary-(Lit 1))"},
      {"true", "Path true"},
      {"a::B", "Path a::B"},
      {"<T as Tr>::C", "Path <T as Tr>::C"},
      {"&x", "Ref(Path x)"},
      {"&mut x", "RefMut(Path x)"},
      {"&&x", "Ref(Ref(Path x))"},
      {"&&mut x", "Ref(RefMut(Path x))"},
      {"(1)", "Paren(Lit 1)"},
      {"()", "Tuple()"},
      {"(1,)", "Tuple(Lit 1)"},
      {"(1, \"a\")", "Tuple(Lit 1, Lit \"a\")"},
      {"[]", "Array()"},
      {"[1, [2], (3, 4),]", "Array(Lit 1, Array(Lit 2), Tuple(Lit 3, Lit 4))"},
      {"&[(\"a\", 1), (\"b\", 2)]", "Ref(Array(Tuple(Lit \"a\", Lit 1), Tuple(Lit \"b\", Lit 2)))"},
      // Postfix operators bind tighter than unary ones, casts looser.
      {"-a.b()", "Unary-(Other a.b())"},
      {"&a[0]", "Ref(Other a[0])"},
      {"-1 as u8", "Other -1 as u8"},
      {"&x as *const u8", "Other &x as *const u8"},
      // Everything else keeps its tokens only.
      {"[0; 4]", "Other [0; 4]"},
      {"1 + 2", "Other 1 + 2"},
      {"f(1)", "Other f(1)"},
      {"S { a: 1 }", "Other S { a: 1 }"},
      {"m!(1)", "Other m!(1)"},
      {"{ 1 }", "Other { 1 }"},
      {"if a { 1 } else { 2 }", "Other if a { 1 } else { 2 }"},
      {"|x| x", "Other |x| x"},
      {"..", "Other .."},
  };
  for (const Case& c : cases) {
    // Each expression becomes a const initializer, one of the places that keeps a tree.
    ParsedFile f = parsed("const X: T = " + c.expr + ";");
    ASSERT_EQ(f.file.items.size(), 1u) << c.expr;
    ASSERT_TRUE(f.file.items[0].expr.has_value()) << c.expr;
    EXPECT_EQ(shape(f, *f.file.items[0].expr), c.shape) << c.expr;
  }

  // Discriminants keep trees as initializers do: -1 is Unary over a Lit and X + 1 is Other.
  ParsedFile e = parsed("enum E { A = -1, B = 2, C = (3), D = X + 1 }");
  const std::vector<std::string> discriminants = {"Unary-(Lit 1)", "Lit 2", "Paren(Lit 3)", "Other X + 1"};
  ASSERT_EQ(e.file.items[0].variants.size(), discriminants.size());
  for (std::size_t i = 0; i < discriminants.size(); ++i)
    EXPECT_EQ(shape(e, *e.file.items[0].variants[i].discriminant), discriminants[i]);
}

// A body's expressions are checked, not kept: a tree built there would only cost allocations.
// An initializer's sub-expressions that are not kept have no operands either.
TEST(Expressions, TreesAreBuiltOnlyWhereTheyAreRead) {
  // The block and the call hold arrays but are not kept kinds, so they are built with no operands;
  // the negated parenthesis is kept down to its literal.
  ParsedFile f = parsed("static S: T = [{ [1, 2] }, f([3]), -(4)];");
  const Expr& e = *f.file.items[0].expr;
  ASSERT_EQ(e.kind, ExprKind::Array);
  ASSERT_EQ(e.elems.size(), 3u);
  EXPECT_TRUE(e.elems[0].elems.empty());
  EXPECT_TRUE(e.elems[1].elems.empty());
  EXPECT_EQ(shape(f, e.elems[2]), "Unary-(Paren(Lit 4))");
}

// Where precedence decides whether a text is Rust at all.
TEST(Expressions, PrecedenceDecidesAcceptance) {
  // Each entry is source, expected message and line:column; an empty message means the source must
  // parse, with 1:1 as its position.
  expect_failures({
      // Comparisons do not chain, even across tighter operators.
      {"fn f() { a < b < c; }", "comparison operators cannot be chained", "1:16"},
      {"fn f() { a == b + 1 != c; }", "comparison operators cannot be chained", "1:21"},
      {"fn f() { a == b && c == d || e < f; }", "", "1:1"},
      // A cast's type takes `<` as the start of generic arguments; `<=` never is.
      {"fn f() { x as usize < y; }", "expected `,` or `>`", "1:24"},
      {"fn f() { x as usize <= y; }", "", "1:1"},
      // The scrutinee of `let` stops before `&&`, so a let chain reads as one condition.
      {"fn f() { if let Some(x) = a && b {} }", "", "1:1"},
      // A `let` stands only in a condition's `&&` chain.
      {"fn f() { if (let x = y) {} }", "expected expression, found `let` statement", "1:14"},
      {"fn f() { if !let x = y {} }", "expected expression, found `let` statement", "1:14"},
      {"fn f() { let x = let y = 1; }", "expected expression, found `let` statement", "1:18"},
      // Only `&&` joins a chain that holds a `let`.
      {"fn f() { if let x = y || z {} }", "expected expression, found `let` statement", "1:13"},
      {"fn f() { if a && let x = y || z {} }", "expected expression, found `let` statement", "1:18"},
      {"fn f() { if a || let x = y {} }", "expected expression, found `let` statement", "1:18"},
      {"fn f() { if let x = y..z {} }", "expected expression, found `let` statement", "1:13"},
      {"fn f() { while let x = y = z {} }", "expected expression, found `let` statement", "1:16"},
      {"fn f() { if a || b && let x = y {} }", "expected expression, found `let` statement", "1:23"},
      {"fn f() { if (a || b) && let x = y && c == d {} }", "", "1:1"},
      // Assignment is right-associative and looser than ranges.
      {"fn f() { a = b = 1..2; }", "", "1:1"},
  });
}

// In a condition, scrutinee or `for` iterator, `Path {` opens the body.
TEST(Expressions, StructLiteralsStopAtConditions) {
  // Where the struct literal is refused, `S` ends the expression and its braces become the body or
  // the match arms.
  expect_failures({
      {"fn f() { if x == S {} }", "", "1:1"},
      {"fn f() { while x {} }", "", "1:1"},
      {"fn f() { for x in xs {} }", "", "1:1"},
      {"fn f() { for i in 0.. {} }", "", "1:1"},
      {"fn f() { match S { _ => {} } }", "", "1:1"},
      {"fn f() { match S { a: 1 } {} }", "expected one of `=>`, `if`, or `|`", "1:21"},
      {"fn f() { if S { a: 1 }.ok() {} }", "expected `;`", "1:18"},
      // Inside a group the restriction is lifted.
      {"fn f() { if x == (S { a: 1 }) {} }", "", "1:1"},
      {"fn f() { if f(S { a: 1 }) {} }", "", "1:1"},
      {"fn f() { match (S { a }) { _ => {} } }", "", "1:1"},
      {"fn f() { if xs.iter().any(|x| x == S { a: 1 }) {} }", "", "1:1"},
  });
}

TEST(Expressions, MalformedExpressionsFailWithTheirMessage) {
  // Columns count from 1: in "fn f() { x.0u8; }" the suffixed index starts at column 12.
  expect_failures({
      {"fn f() { 1 + ; }", "expected expression", "1:14"},
      {"fn f() { 1 + }", "unexpected end of input, expected expression", "1:14"},
      {"const X: u8 = ;", "expected expression", "1:15"},
      {"const X: u8 = 1 2;", "expected `;`", "1:17"},
      {"fn f() { x. ; }", "expected identifier", "1:13"},
      {"fn f() { x.1e3; }", "unexpected token", "1:12"},
      {"fn f() { x.0u8; }", "suffixes on a tuple index are invalid", "1:12"},
      {"fn f() { x.f::<u8>; }", "expected `(`", "1:19"},
      {"fn f() { x.f::u8(); }", "expected `<`", "1:15"},
      {"fn f() { ..=; }", "inclusive range with no end", "1:13"},
      {"fn f() { a...b; }", "expected `;`", "1:11"},
      {"fn f() { (1 2); }", "expected `,` or `)`", "1:13"},
      {"fn f() { f(1 2); }", "expected `,` or `)`", "1:14"},
      {"fn f() { [1 2]; }", "expected `,` or `]`", "1:13"},
      {"fn f() { [1; 2, 3]; }", "expected `]`", "1:15"},
      {"fn f() { a[1, 2]; }", "expected `]`", "1:13"},
      {"fn f() { S { a b }; }", "expected `,` or `}`", "1:16"},
      {"fn f() { S { 0 }; }", "unexpected end of input, expected `:`", "1:16"},
      {"fn f() { S { ..a, }; }", "cannot use a comma after the base struct", "1:17"},
      {"fn f() { S { ..a b }; }", "expected `}`", "1:18"},
      {"fn f() { S { fn }; }", "expected identifier, found keyword `fn`", "1:14"},
      {"fn f() { |a b| a; }", "expected `,` or `|`", "1:13"},
      {"fn f() { || -> u8 1; }", "expected `{`", "1:19"},
      {"fn f() { if x 1 }", "expected `{`", "1:15"},
      {"fn f() { if x {} else y }", "expected `{`", "1:23"},
      {"fn f() { while {} }", "unexpected end of input, expected `{`", "1:19"},
      {"fn f() { for x y {} }", "expected `in`", "1:16"},
      {"fn f() { match x { a b } }", "expected one of `=>`, `if`, or `|`", "1:22"},
      {"fn f() { match x { a => 1 b => 2 } }", "expected `,` or `}`", "1:27"},
      {"fn f() { match x { a => } }", "unexpected end of input, expected expression", "1:25"},
      {"fn f() { 'a: x }", "expected `while`, `for`, `loop` or `{` after a label", "1:14"},
      {"fn f() { 'a }", "expected `while`, `for`, `loop` or `{` after a label", "1:10"},
      {"fn f() { &raw x; }", "expected `;`", "1:15"},
      {"fn f() { yield 1; }", "expected expression", "1:10"},
      {"fn f() { box 1; }", "expected expression", "1:10"},
      // `try` blocks are not stable: `try` is a name, and `try {` a struct literal.
      {"fn f() { try { 1 }; }", "unexpected end of input, expected `:`", "1:18"},
      {"fn f() { #[a] + 1; }", "expected expression", "1:15"},
  });
}

// Each family is nested 100000 deep and must stop with the depth error kTooDeep, covering groups,
// unary and reference prefixes, calls, indexing, struct literals and tuples.
TEST(Expressions, DeepNestingEndsInAnError) {
  const std::size_t n = 100000;
  const std::vector<std::string> nested = {
      "const X: u8 = " + repeat("(", n) + "1" + repeat(")", n) + ";",
      "const X: u8 = " + repeat("[", n) + "1" + repeat("]", n) + ";",
      "const X: u8 = " + repeat("-", n) + "1;",
      "const X: u8 = " + repeat("!", n) + "1;",
      "const X: u8 = " + repeat("*", n) + "x;",
      "const X: u8 = " + repeat("&", n) + "x;",
      "const X: u8 = " + repeat("&&mut ", n) + "x;",
      "fn f() { " + repeat("f(", n) + repeat(")", n) + "; }",
      "fn f() { x" + repeat("[x", n) + repeat("]", n) + "; }",
      "fn f() { " + repeat("S { a: ", n) + "1" + repeat("}", n) + "; }",
      "fn f() { " + repeat("(1, ", n) + repeat(")", n) + "; }",
  };
  // Only the first 30 characters of a failing source are printed.
  for (const std::string& src : nested) EXPECT_EQ(first_error(src).message, kTooDeep) << src.substr(0, 30);
}

}  // namespace
}  // namespace syntax
