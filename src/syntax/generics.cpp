// Generic parameters `<'a, T: Bound = Default, const N: usize>`, `for<'a>` binders, where
// clauses and trait bounds. Bounds and defaults are checked, not kept.
#include "syntax/parser.h"

namespace syntax {
namespace {

// `'a + 'b` after `'x:`; the list may be empty.
void parse_lifetime_bounds(Parser& p) {
  // Each lifetime may be followed by `+`; a trailing `+` with no lifetime after it is eaten and
  // ends the list.
  while (p.at_kind(TokenKind::Lifetime)) {
    p.bump();
    if (!p.eat('+')) break;
  }
}

// One generic parameter, chosen by its first token: a lifetime, `const`, or a plain name. Only the
// attributes, kind and name are kept; bounds, types and defaults are parsed for checking and then
// dropped. The token span starts before the attributes.
GenericParam parse_generic_param(Parser& p) {
  GenericParam param;
  std::uint32_t start = p.pos;
  param.attrs = parse_outer_attrs(p);
  if (p.at_kind(TokenKind::Lifetime)) {
    param.kind = GenericParamKind::Lifetime;
    // Drops the leading apostrophe, so `'a` is stored as `a`.
    param.ident = p.text(p.peek()).substr(1);
    p.bump();
    if (p.eat(':')) parse_lifetime_bounds(p);
  } else if (p.eat_kw(Keyword::Const)) {
    param.kind = GenericParamKind::Const;
    param.ident = p.expect_ident();
    p.expect(':');
    parse_type(p);
    if (p.eat('=')) {
      // A const default that cannot start a const argument is read as a type instead.
      if (at_const_arg_start(p)) {
        parse_const_arg(p);
      } else {
        parse_type(p);
      }
    }
  } else if (p.at_ident()) {
    param.kind = GenericParamKind::Type;
    param.ident = p.expect_ident();
    // A `::` here belongs to no bound, so only a lone `:` opens the bound list.
    if (p.at(':') && !p.at_op("::")) {
      p.bump();
      parse_bounds(p);
    }
    if (p.eat('=')) parse_type(p);
  } else {
    p.fail_expected("`>`");
  }
  param.tokens = {start, p.pos};
  return param;
}

// One predicate of a where clause: `'a: 'b`, `T: Clone`, `for<'a> &'a T: Trait`.
void parse_where_predicate(Parser& p) {
  if (p.at_kind(TokenKind::Lifetime)) {
    p.bump();
    p.expect(':');
    parse_lifetime_bounds(p);
    return;
  }
  if (p.at_kw(Keyword::For)) parse_for_binder(p);
  parse_type_no_bounds(p);
  if (!p.at(':') || p.at_op("::")) p.fail_expected("`:`");
  p.bump();
  parse_bounds(p);
}

}  // namespace

void parse_generics(Parser& p, Generics& out) {
  if (!p.at('<')) return;
  NestingGuard guard(p);
  p.bump();
  ListBuilder<GenericParam> params = p.start_list<GenericParam>();
  // Stopping at `>` before each parameter accepts both `<>` and a trailing comma as in `<T,>`.
  while (!p.at('>')) {
    params.push(parse_generic_param(p));
    if (!p.eat(',')) break;
  }
  if (!p.at('>')) p.fail_expected("`,` or `>`");
  p.bump();
  out.params = p.finish(params);
}

void parse_for_binder(Parser& p) {
  p.expect_kw(Keyword::For, "for");
  if (!p.at('<')) p.fail_expected("`<`");
  // The binder's parameters go into a local `Generics` and are discarded.
  Generics binder;
  parse_generics(p, binder);
}

void parse_where_clause(Parser& p, Generics& out) {
  if (!p.at_kw(Keyword::Where)) return;
  std::uint32_t start = p.pos;
  p.bump();
  // The clause ends at a body brace, `;`, a type alias's `=`, or the end of the enclosing group;
  // only its token span is recorded.
  while (!p.at_end() && !p.at_open('{') && !p.at(';') && !p.at('=')) {
    parse_where_predicate(p);
    if (!p.eat(',')) break;
  }
  out.where_clause = {start, p.pos};
}

bool at_bound_start(const Parser& p) {
  const Token& t = p.peek();
  switch (t.kind) {
    case TokenKind::Lifetime:
      return true;
    case TokenKind::Open:
      return t.punct() == '(';
    case TokenKind::Punct:
      return t.punct() == '?' || t.punct() == '~' || p.at_op("::");
    case TokenKind::Ident:
      return at_path_segment(p) || t.keyword() == Keyword::For || t.keyword() == Keyword::Const ||
             t.keyword() == Keyword::Use;
    default:
      return false;
  }
}

// One bound: `'a`, `Trait`, `?Sized`, `for<'a> Fn(&'a u8)`, `(Trait)`, `~const Trait`,
// `async Fn()`, `use<'a, T>`.
void parse_bound(Parser& p) {
  NestingGuard guard(p);
  if (p.at_kind(TokenKind::Lifetime)) {
    p.bump();
    return;
  }
  if (p.at_open('(')) {
    std::uint32_t outer = p.enter_group();
    parse_bound(p);
    p.leave_group(outer);
    return;
  }
  // `use` counts as precise capturing only before `<`; otherwise it falls through to the path
  // below.
  if (p.at_kw(Keyword::Use) && p.at('<', 1)) {
    p.bump();
    parse_angle_args(p);
    return;
  }
  if (p.eat('~')) {
    p.expect_kw(Keyword::Const, "const");
  } else {
    p.eat_kw(Keyword::Const);
  }
  // `async` is a qualifier only when a path follows it; otherwise it is read as the path itself.
  if (p.at_kw(Keyword::Async) && (at_path_segment(p, 1) || p.at_op("::", 1))) p.bump();
  p.eat('?');
  if (p.at_kw(Keyword::For)) parse_for_binder(p);
  parse_path(p, PathStyle::Type);
}

void parse_bounds(Parser& p) {
  // The list may be empty, so `T:` with nothing after it is accepted.
  while (at_bound_start(p)) {
    parse_bound(p);
    if (!p.eat('+')) break;
  }
}

}  // namespace syntax
