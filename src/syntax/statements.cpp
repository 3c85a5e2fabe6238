// Blocks and statements: `let` (with a type, an initializer and an `else` block), items declared
// in a body (they go to `Parser::item_sink`), expression statements, macro statements and empty
// `;`. An expression statement needs its `;` unless it ends the block or is block-like
// (`if`, `match`, a block, a loop, a braced macro).
#include "syntax/expressions.h"

namespace syntax {
namespace {

// `let P: T = e else { ... };` at `let`.
void parse_let(Parser& p) {
  p.bump();
  parse_pattern(p);
  if (p.at(':') && !p.at_op("::")) {
    p.bump();
    parse_type(p);
  }
  if (p.at('=') && !p.at_op("==")) {
    p.bump();
    parse_expr_with(p, 0);
    if (p.at_kw(Keyword::Else)) {
      // `let x = if a { b } else { c } else { ... }` would read ambiguously.
      const Token& last = p.toks[p.pos - 1];
      if (last.kind == TokenKind::Close && last.punct() == '}')
        p.fail("right curly brace `}` before `else` in a `let...else` statement not allowed");
      p.bump();
      parse_block(p);
    }
  }
  p.expect(';');
}

void parse_statement(Parser& p) {
  if (p.eat(';')) return;
  ListBuilder<Attribute> attrs = p.start_list<Attribute>();
  parse_outer_attrs(p, attrs);
  if (p.at_end()) p.fail("expected statement after outer attribute");
  if (at_item_start(p)) {
    Item item = parse_item(p, attrs);
    if (p.item_sink != nullptr) p.item_sink->push(item);
    return;
  }
  // A statement's own attributes are not kept (the attribute log has them).
  p.drop(attrs);
  if (p.at_kw(Keyword::Let)) {
    parse_let(p);
    return;
  }
  bool block_like = false;
  parse_expr_with(p, kStmt, &block_like);
  if (p.eat(';') || p.at_end() || block_like) return;
  p.fail_expected("`;`");
}

}  // namespace

void parse_block(Parser& p, const ListBuilder<Attribute>* inner_attrs) {
  if (!p.at_open('{')) p.fail_expected("`{`");
  NestingGuard guard(p);
  BuildOff off(p);
  std::uint32_t outer = p.enter_group();
  parse_block_contents(p, inner_attrs);
  p.leave_group(outer);
}

void parse_block_contents(Parser& p, const ListBuilder<Attribute>* inner_attrs) {
  if (inner_attrs != nullptr) {
    parse_inner_attrs(p, *inner_attrs);
  } else {
    ListBuilder<Attribute> dropped = p.start_list<Attribute>();
    parse_inner_attrs(p, dropped);
    p.drop(dropped);
  }
  while (!p.at_end()) parse_statement(p);
}

}  // namespace syntax
