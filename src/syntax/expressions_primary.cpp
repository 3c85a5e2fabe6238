// The operands at the bottom of the precedence table: literals, paths, macro invocations, struct
// literals, parenthesised and tuple expressions, arrays, closures, `return`, `break`,
// `continue`, `let` in conditions, and the dispatch to the block-like forms.
#include "syntax/expressions.h"

namespace syntax {
namespace {

// `(a)`, `(a,)`, `(a, b)`, `()`.
Expr parse_paren(Parser& p) {
  Expr e;
  std::uint32_t start = p.pos;
  std::uint32_t outer = p.enter_group();
  std::uint32_t count = 0;
  bool trailing_comma = false;
  ListBuilder<Expr> elems = p.start_list<Expr>();
  while (!p.at_end()) {
    skip_outer_attrs(p);
    Expr elem = parse_expr_with(p, 0);
    if (p.build_exprs) elems.push(elem);
    ++count;
    trailing_comma = p.eat(',');
    if (!trailing_comma) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  e.elems = p.finish(elems);
  p.leave_group(outer);
  e.kind = (count == 1 && !trailing_comma) ? ExprKind::Paren : ExprKind::Tuple;
  e.tokens = {start, p.pos};
  return e;
}

// `[a, b]`, `[]`, or the repeat form `[a; n]`.
Expr parse_array(Parser& p) {
  Expr e;
  e.kind = ExprKind::Array;
  std::uint32_t start = p.pos;
  std::uint32_t outer = p.enter_group();
  bool first = true;
  ListBuilder<Expr> elems = p.start_list<Expr>();
  while (!p.at_end()) {
    skip_outer_attrs(p);
    Expr elem = parse_expr_with(p, 0);
    if (first && p.eat(';')) {
      p.drop(elems);
      BuildOff off(p);
      parse_expr_with(p, 0);
      if (!p.at_end()) p.fail_expected("`]`");
      p.leave_group(outer);
      return other_expr(start, p.pos);
    }
    first = false;
    if (p.build_exprs) elems.push(elem);
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `]`");
  e.elems = p.finish(elems);
  p.leave_group(outer);
  e.tokens = {start, p.pos};
  return e;
}

// `S { a, b: 1, 0: c, ..base }` at the brace. A bare `..` at the end stands in a destructuring
// assignment (`S { a, .. } = s`).
void parse_struct_fields(Parser& p) {
  BuildOff off(p);
  std::uint32_t outer = p.enter_group();
  while (!p.at_end()) {
    skip_outer_attrs(p);
    if (p.at_op("..") && !p.at_op("..=")) {
      p.eat_op("..");
      if (!p.at_end()) parse_expr_with(p, 0);
      if (p.at(',')) p.fail("cannot use a comma after the base struct");
      if (!p.at_end()) p.fail_expected("`}`");
      break;
    }
    bool index = p.at_kind(TokenKind::Literal) && p.peek().literal() == LiteralKind::Integer;
    if (index) {
      p.bump();
    } else {
      p.expect_ident();
    }
    if (p.at(':') && !p.at_op("::")) {
      p.bump();
      parse_expr_with(p, 0);
    } else if (index) {
      p.fail_expected("`:`");
    }
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  p.leave_group(outer);
}

// A path, and what may follow it: `!(...)` makes a macro invocation, `{` a struct literal.
Expr parse_path_start(Parser& p, Restrictions r, bool& block_like) {
  std::uint32_t start = p.pos;
  skip_expr_path(p);
  if (p.at('!') && p.at_kind(TokenKind::Open, 1)) {
    p.bump();
    // A braced macro starting a statement is a statement of its own, like a block.
    block_like = (r & kStmt) != 0 && p.at_open('{');
    skip_macro_body(p);
    return other_expr(start, p.pos);
  }
  if (p.at_open('{') && (r & kNoStruct) == 0) {
    parse_struct_fields(p);
    return other_expr(start, p.pos);
  }
  Expr e;
  e.kind = ExprKind::Path;
  e.tokens = {start, p.pos};
  return e;
}

// `|a, (b, c): (u8, u8)| a + b`, `move || x`, `async move |x| -> u8 { x }`.
Expr parse_closure(Parser& p, Restrictions r) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  p.eat_kw(Keyword::Async);
  p.eat_kw(Keyword::Move);
  if (p.at_op("||")) {
    p.pos += 2;
  } else {
    p.expect('|');
    while (!p.at('|')) {
      skip_outer_attrs(p);
      parse_pattern_no_alt(p);
      if (p.at(':') && !p.at_op("::")) {
        p.bump();
        parse_type(p);
      }
      if (!p.eat(',')) break;
    }
    if (!p.at('|')) p.fail_expected("`,` or `|`");
    p.bump();
  }
  if (p.eat_op("->")) {
    // With a return type the body must be a block.
    parse_type(p);
    parse_block(p);
  } else {
    parse_expr_with(p, r & kNoStruct);
  }
  return other_expr(start, p.pos);
}

// `async {}`, `async move {}`, or a closure after `async`; false when `async` is a plain name.
bool at_async_form(const Parser& p) {
  std::uint32_t n = p.at_kw(Keyword::Move, 1) ? 2 : 1;
  return p.at_open('{', n) || p.at('|', n);
}

// `return`, `return e`, `break`, `break 'a`, `break 'a e`, `continue`, `continue 'a`.
Expr parse_jump(Parser& p, Restrictions r) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  Keyword kw = p.peek().keyword();
  p.bump();
  if (kw != Keyword::Return && p.at_kind(TokenKind::Lifetime)) p.bump();
  bool value_follows = at_expr_start(p) && !((r & kNoStruct) != 0 && p.at_open('{'));
  if (kw != Keyword::Continue && value_follows) parse_expr_with(p, r & kNoStruct);
  return other_expr(start, p.pos);
}

// `let P = e` in a condition; the scrutinee stops before `&&` and `||`.
Expr parse_let_expr(Parser& p, Restrictions r) {
  BuildOff off(p);
  std::uint32_t start = p.pos;
  p.bump();
  parse_pattern(p);
  if (!p.at('=') || p.at_op("==")) p.fail_expected("`=`");
  p.bump();
  parse_let_scrutinee(p, r);
  return other_expr(start, p.pos);
}

Expr parse_keyword_start(Parser& p, Restrictions r, bool& block_like) {
  const bool stmt = (r & kStmt) != 0;
  switch (p.peek().keyword()) {
    case Keyword::True:
    case Keyword::False: {
      Expr e;
      e.kind = ExprKind::Path;
      e.tokens = {p.pos, p.pos + 1};
      p.bump();
      return e;
    }
    case Keyword::If:
      block_like = stmt;
      return parse_if(p);
    case Keyword::Match:
      block_like = stmt;
      return parse_match(p);
    case Keyword::Loop:
    case Keyword::While:
    case Keyword::For:
      block_like = stmt;
      return parse_loop_like(p);
    case Keyword::Unsafe:
    case Keyword::Const:
      if (!p.at_open('{', 1)) break;
      block_like = stmt;
      return parse_block_expr(p);
    case Keyword::Move:
      return parse_closure(p, r);
    case Keyword::Async:
      if (!at_async_form(p)) return parse_path_start(p, r, block_like);
      if (p.at('|', p.at_kw(Keyword::Move, 1) ? 2 : 1)) return parse_closure(p, r);
      {
        BuildOff off(p);
        std::uint32_t start = p.pos;
        p.bump();
        p.eat_kw(Keyword::Move);
        parse_block(p);
        return other_expr(start, p.pos);
      }
    case Keyword::Return:
    case Keyword::Break:
    case Keyword::Continue:
      return parse_jump(p, r);
    case Keyword::Let:
      if ((r & kAllowLet) == 0) p.fail("expected expression, found `let` statement");
      return parse_let_expr(p, r);
    case Keyword::Underscore: {
      // `_` stands only on the left of a destructuring assignment: `(_, a) = t`.
      Expr e = other_expr(p.pos, p.pos + 1);
      p.bump();
      return e;
    }
    default:
      if (at_path_segment(p)) return parse_path_start(p, r, block_like);
      break;
  }
  p.fail_expected("expression");
}

}  // namespace

Expr parse_primary(Parser& p, Restrictions r, bool& block_like) {
  const Token& t = p.peek();
  switch (t.kind) {
    case TokenKind::Literal: {
      Expr e;
      e.kind = ExprKind::Lit;
      e.literal = p.pos;
      e.tokens = {p.pos, p.pos + 1};
      p.bump();
      return e;
    }
    case TokenKind::Open:
      if (t.punct() == '(') return parse_paren(p);
      if (t.punct() == '[') return parse_array(p);
      block_like = (r & kStmt) != 0;
      return parse_block_expr(p);
    case TokenKind::Lifetime:
      if (!p.at(':', 1) || p.at_op("::", 1)) p.fail("expected `while`, `for`, `loop` or `{` after a label");
      block_like = (r & kStmt) != 0;
      if (p.at_open('{', 2)) return parse_block_expr(p);
      if (p.at_kw(Keyword::Loop, 2) || p.at_kw(Keyword::While, 2) || p.at_kw(Keyword::For, 2))
        return parse_loop_like(p);
      p.pos += 2;
      p.fail("expected `while`, `for`, `loop` or `{` after a label");
    case TokenKind::Ident:
      return parse_keyword_start(p, r, block_like);
    case TokenKind::Punct:
      if (p.at('|')) return parse_closure(p, r);
      if (p.at('<') || p.at_op("::")) return parse_path_start(p, r, block_like);
      break;
    default:
      break;
  }
  p.fail_expected("expression");
}

}  // namespace syntax
