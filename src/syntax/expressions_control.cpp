// The block-like expressions: blocks (plain, `unsafe`, `const`, labelled), `if` and `else`
// chains, `match`, and the loops. Conditions, scrutinees and `for` iterators are read without
// struct literals at their top level, so that `if x == S {}` ends the condition before the brace.
#include "syntax/expressions.h"

namespace syntax {
namespace {

// `'a:` before a loop or block.
void skip_label(Parser& p) {
  if (!p.at_kind(TokenKind::Lifetime)) return;
  p.bump();
  p.expect(':');
}

}  // namespace

Expr parse_block_expr(Parser& p) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  skip_label(p);
  if (!p.eat_kw(Keyword::Unsafe)) p.eat_kw(Keyword::Const);
  parse_block(p);
  return other_expr(start, p.pos);
}

// `if c {} else if let P = e && d {} else {}`; the `else if` chain is read in a loop, so a long
// chain does not nest.
Expr parse_if(Parser& p) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  while (true) {
    p.bump();
    parse_expr_with(p, kNoStruct | kAllowLet);
    parse_block(p);
    if (!p.eat_kw(Keyword::Else)) break;
    if (p.at_kw(Keyword::If)) continue;
    parse_block(p);
    break;
  }
  return other_expr(start, p.pos);
}

// `match e { #[a] P if guard => body, P => { ... } }`: a comma ends an arm, and may be left out
// after a block-like body.
Expr parse_match(Parser& p) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  p.bump();
  parse_expr_with(p, kNoStruct);
  if (!p.at_open('{')) p.fail_expected("`{`");
  std::uint32_t outer = p.enter_group();
  ListBuilder<Attribute> inner = p.start_list<Attribute>();
  parse_inner_attrs(p, inner);
  p.drop(inner);
  while (!p.at_end()) {
    skip_outer_attrs(p);
    parse_pattern(p);
    if (p.eat_kw(Keyword::If)) parse_expr_with(p, kAllowLet);
    if (!p.eat_op("=>")) p.fail_expected("one of `=>`, `if`, or `|`");
    bool block_like = false;
    parse_expr_with(p, kStmt, &block_like);
    if (p.eat(',') || block_like) continue;
    if (!p.at_end()) p.fail_expected("`,` or `}`");
  }
  p.leave_group(outer);
  return other_expr(start, p.pos);
}

// `loop {}`, `while c {}`, `while let P = e {}`, `for P in e {}`, each maybe labelled.
Expr parse_loop_like(Parser& p) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  skip_label(p);
  if (p.eat_kw(Keyword::While)) {
    parse_expr_with(p, kNoStruct | kAllowLet);
  } else if (p.eat_kw(Keyword::For)) {
    parse_pattern(p);
    p.expect_kw(Keyword::In, "in");
    parse_expr_with(p, kNoStruct);
  } else {
    p.expect_kw(Keyword::Loop, "loop");
  }
  parse_block(p);
  return other_expr(start, p.pos);
}

}  // namespace syntax
