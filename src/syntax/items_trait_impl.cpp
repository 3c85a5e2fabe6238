// Traits, trait aliases and impls:
// `unsafe auto trait T<A>: Super where ... { items }`, `trait A = B + C;`,
// `unsafe impl<T> const !Trait for Type<T> where ... { items }`, `impl Type { items }`.
#include "syntax/item_parts.h"

namespace syntax {
namespace {

// After `impl`, a `<` opens generic parameters unless it starts a qualified self type
// (`impl <T as A>::B {}`): parameters look like `<>`, `<#`, `<'a`, `<const`, `<T>`, `<T,`,
// `<T:` or `<T=`.
bool at_impl_generics(const Parser& p) {
  if (!p.at('<')) return false;
  if (p.at('>', 1) || p.at('#', 1) || p.at_kind(TokenKind::Lifetime, 1) || p.at_kw(Keyword::Const, 1))
    return true;
  if (!p.at_ident(1)) return false;
  return p.at('>', 2) || p.at(',', 2) || p.at('=', 2) || (p.at(':', 2) && !p.at_op("::", 2));
}

}  // namespace

void parse_trait(Parser& p, Item& item) {
  item.kind = ItemKind::Trait;
  p.eat_kw(Keyword::Auto);
  p.expect_kw(Keyword::Trait, "trait");
  item.ident = p.expect_ident();
  parse_generics(p, item.generics);
  if (p.eat('=')) {
    item.kind = ItemKind::TraitAlias;
    parse_bounds(p);
    parse_where_clause(p, item.generics);
    p.expect(';');
    return;
  }
  if (p.at(':') && !p.at_op("::")) {
    p.bump();
    parse_bounds(p);
  }
  parse_where_clause(p, item.generics);
  parse_item_list(p, ItemContext::Trait);
}

void parse_impl(Parser& p, Item& item) {
  item.kind = ItemKind::Impl;
  p.expect_kw(Keyword::Impl, "impl");
  if (at_impl_generics(p)) parse_generics(p, item.generics);
  p.eat_kw(Keyword::Const);
  // `impl !Trait for T`; `impl ! {}` implements the never type.
  if (p.at('!') && !p.at_open('{', 1) && !p.at_kw(Keyword::Where, 1)) p.bump();
  Type first = parse_type(p);
  if (p.eat_kw(Keyword::For)) {
    if (first.kind != TypeKind::Path) p.fail_at(p.toks[first.tokens.begin].offset, "expected a trait, found type");
    item.trait_path = p.box(first.path);
    item.type = p.box(parse_type(p));
  } else {
    // `impl !Trait {}` parses (a later check refuses a negative inherent impl).
    item.type = p.box(first);
  }
  parse_where_clause(p, item.generics);
  parse_item_list(p, ItemContext::Impl);
}

}  // namespace syntax
