#pragma once
// The expression grammar's parts, shared by the expression, statement and pattern files. Internal.
//
// Precedence, loosest first (as in the Rust reference):
//   closures, `return`, `break` (their operand reaches as far as an assignment)
//   `=` `+=` ... (right to left)       `..` `..=` (one per range, either side optional)
//   `||`   `&&`   `==` `!=` `<` `>` `<=` `>=` (not chained)   `|`   `^`   `&`   `<<` `>>`
//   `+` `-`   `*` `/` `%`   `as`   unary `-` `!` `*` `&` `&mut` `&raw const`
//   postfix `?` `.await` `.field` `.0` `.method()` `(...)` `[...]`
//
// Trees are built only when `Parser::build_exprs` is set, and then only for the kinds `Expr`
// names; every other form yields an `Other` node that keeps its tokens. With building off no
// node ever allocates.

#include <cstdint>

#include "syntax/parser.h"

namespace syntax {

// Restrictions on the expression being read, as bits.
using Restrictions = std::uint8_t;
// A condition, scrutinee or `for` iterator: `Path {` opens the body, not a struct literal.
inline constexpr Restrictions kNoStruct = 1;
// The expression starts a statement (or is a match arm's body): a block-like expression
// (`if`, `match`, a block, a loop, `m! { }`) ends it, so that `{} - 1` is two statements.
inline constexpr Restrictions kStmt = 2;
// A condition of `if` or `while`: `let` expressions may stand in its `&&` chain.
inline constexpr Restrictions kAllowLet = 4;

// An expression, at the loosest precedence. When `block_like` is given, it receives whether the
// expression (read under `kStmt`) was a block-like one that needs no `;` or `,` after it.
Expr parse_expr_with(Parser& p, Restrictions r, bool* block_like = nullptr);

// After `let P =` in a condition: an operand that stops before `&&` and `||`.
Expr parse_let_scrutinee(Parser& p, Restrictions r);

// Outer attributes before an expression in the places Rust allows them (statements, elements,
// arguments, fields, arms, closure parameters): they go to the attribute log only.
void skip_outer_attrs(Parser& p);

// Whether the token at `pos` can begin an expression.
bool at_expr_start(const Parser& p);

// A path in expression or pattern position: `a::b`, `::a`, `Vec::<u8>::new`, `<T as Tr>::f`.
// Unlike `parse_path` it keeps nothing, so a plain path costs no allocation.
void skip_expr_path(Parser& p);
bool at_expr_path_start(const Parser& p);

// expressions_primary.cpp: the operand of the unary operators, postfix operators excluded.
// Sets `block_like` as `parse_expr_with` does.
Expr parse_primary(Parser& p, Restrictions r, bool& block_like);

// expressions_control.cpp: the block-like forms, each at its first token.
Expr parse_if(Parser& p);
Expr parse_match(Parser& p);
Expr parse_loop_like(Parser& p);  // `loop`, `while`, `for`, each maybe after a label `'a:`
Expr parse_block_expr(Parser& p);  // `{}`, `unsafe {}`, `const {}`, `'a: {}`

// Turns off tree building for the parts of a form whose tree is not kept.
struct BuildOff {
  Parser& p;
  bool saved;
  explicit BuildOff(Parser& parser) : p(parser), saved(parser.build_exprs) { p.build_exprs = false; }
  ~BuildOff() { p.build_exprs = saved; }
  BuildOff(const BuildOff&) = delete;
  BuildOff& operator=(const BuildOff&) = delete;
};

inline Expr other_expr(std::uint32_t start, std::uint32_t end) {
  Expr e;
  e.kind = ExprKind::Other;
  e.tokens = {start, end};
  return e;
}

}  // namespace syntax
