// Items: which kind begins at the cursor, the small kinds (`use`, `extern crate`, `mod`, `const`,
// `static`, `type`, extern blocks, macro invocations), and item lists in braces. Functions, data
// types, traits and impls have files of their own.
#include "syntax/item_parts.h"

namespace syntax {
namespace {

bool at_kw_any(const Parser& p, std::uint32_t n, std::initializer_list<Keyword> kws) {
  for (Keyword k : kws)
    if (p.at_kw(k, n)) return true;
  return false;
}

// `default` is a keyword only before an item of an impl (`default fn`, `default type`, ...).
bool at_default_qualifier(const Parser& p) {
  return p.at_kw(Keyword::Default) &&
         (at_fn_start(p, 1) ||
          at_kw_any(p, 1, {Keyword::Type, Keyword::Const, Keyword::Unsafe, Keyword::Impl, Keyword::Async,
                           Keyword::Extern}));
}

// `unsafe` and `safe` qualify statics inside `unsafe extern` blocks.
bool at_static_start(const Parser& p) {
  std::uint32_t n = (p.at_kw(Keyword::Unsafe) || p.at_kw(Keyword::Safe)) ? 1 : 0;
  return p.at_kw(Keyword::Static, n) && (p.at_kw(Keyword::Mut, n + 1) || p.at_ident(n + 1));
}

// `extern "abi" {`, `unsafe extern {`.
bool at_foreign_mod(const Parser& p) {
  std::uint32_t n = p.at_kw(Keyword::Unsafe) ? 1 : 0;
  if (!p.at_kw(Keyword::Extern, n)) return false;
  ++n;
  if (p.at_kind(TokenKind::Literal, n)) ++n;
  return p.at_open('{', n);
}

bool at_trait_start(const Parser& p) {
  std::uint32_t n = p.at_kw(Keyword::Unsafe) ? 1 : 0;
  if (p.at_kw(Keyword::Auto, n) && p.at_kw(Keyword::Trait, n + 1)) return true;
  return p.at_kw(Keyword::Trait, n);
}

bool at_impl_start(const Parser& p) {
  return p.at_kw(Keyword::Impl) || (p.at_kw(Keyword::Unsafe) && p.at_kw(Keyword::Impl, 1));
}

// `const NAME` or `const _`, as opposed to `const fn` and const blocks.
bool at_const_item(const Parser& p) {
  return p.at_kw(Keyword::Const) && (p.at_ident(1) || p.at_kw(Keyword::Underscore, 1));
}

void parse_use(Parser& p, Item& item) {
  item.kind = ItemKind::Use;
  p.bump();
  item.leading_colon = p.eat_op("::");
  UseTree tree;
  parse_use_tree(p, tree);
  item.use_tree = p.box(tree);
  p.expect(';');
}

// `extern crate name;`, `extern crate name as other;`, `extern crate self as name;`.
void parse_extern_crate(Parser& p, Item& item) {
  item.kind = ItemKind::ExternCrate;
  p.bump();
  p.bump();
  if (p.at_kw(Keyword::SelfValue)) {
    item.ident = p.text(p.peek());
    p.bump();
  } else {
    item.ident = p.expect_ident();
  }
  if (p.eat_kw(Keyword::As)) {
    if (p.at_kw(Keyword::Underscore)) {
      item.rename = p.text(p.peek());
      p.bump();
    } else {
      item.rename = p.expect_ident();
    }
  }
  p.expect(';');
}

void parse_foreign_mod(Parser& p, Item& item) {
  item.kind = ItemKind::ForeignMod;
  p.eat_kw(Keyword::Unsafe);
  p.bump();
  if (p.at_kind(TokenKind::Literal)) p.bump();
  parse_item_list(p, ItemContext::Foreign);
}

void parse_mod(Parser& p, Item& item) {
  item.kind = ItemKind::Mod;
  p.eat_kw(Keyword::Unsafe);
  p.bump();
  item.ident = p.expect_ident();
  if (p.eat(';')) return;
  if (!p.at_open('{')) p.fail_expected("`;` or `{`");
  parse_item_list(p, ItemContext::Module);
}

// An initializer: its expression tree is kept.
void parse_initializer(Parser& p, Item& item) {
  bool build = p.build_exprs;
  p.build_exprs = true;
  item.expr = p.box(parse_expr(p));
  p.build_exprs = build;
}

// `const NAME: T = e;`, `const _: T = e;`, `const NAME: T;` (traits).
void parse_const(Parser& p, Item& item) {
  item.kind = ItemKind::Const;
  p.bump();
  if (p.at_kw(Keyword::Underscore)) {
    item.ident = p.text(p.peek());
    p.bump();
  } else {
    item.ident = p.expect_ident();
  }
  p.expect(':');
  item.type = p.box(parse_type(p));
  if (p.eat('=')) parse_initializer(p, item);
  p.expect(';');
}

// `static mut NAME: T = e;`, `static NAME: T;` (extern blocks, where `safe`/`unsafe` may lead).
void parse_static(Parser& p, Item& item) {
  item.kind = ItemKind::Static;
  if (!p.eat_kw(Keyword::Unsafe)) p.eat_kw(Keyword::Safe);
  p.bump();
  item.is_mut = p.eat_kw(Keyword::Mut);
  item.ident = p.expect_ident();
  p.expect(':');
  item.type = p.box(parse_type(p));
  if (p.eat('=')) parse_initializer(p, item);
  p.expect(';');
}

// `type A<T>: Bound where T: B = Target where T: C;`; bounds and a missing target belong to
// associated types, which share the grammar.
void parse_type_alias(Parser& p, Item& item) {
  item.kind = ItemKind::Type;
  p.bump();
  item.ident = p.expect_ident();
  parse_generics(p, item.generics);
  if (p.at(':') && !p.at_op("::")) {
    p.bump();
    parse_bounds(p);
  }
  parse_where_clause(p, item.generics);
  if (p.eat('=')) item.type = p.box(parse_type(p));
  parse_where_clause(p, item.generics);
  p.expect(';');
}

// `m! { ... }`, `m!(...);`, `m![...];`, `a::b!(...);`, `macro_rules! name { ... }`.
void parse_macro_item(Parser& p, Item& item) {
  item.kind = ItemKind::Macro;
  item.trait_path = p.box(parse_path(p, PathStyle::Mod));
  if (!p.eat('!')) p.fail_expected("one of `!` or `::`");
  if (p.at_ident()) item.ident = p.expect_ident();
  if (!p.at_kind(TokenKind::Open)) p.fail_expected(item.ident.empty() ? "one of `(`, `[`, or `{`" : "`{`");
  bool braced = p.at_open('{');
  p.pos = p.peek().partner() + 1;
  if (!braced) p.expect(';');
}

}  // namespace

bool at_item_start(const Parser& p) {
  if (!p.at_kind(TokenKind::Ident)) return false;  // a Punct's detail is its character, not a keyword
  if (p.at_kw(Keyword::Pub)) return true;
  if (p.at_kw(Keyword::Crate)) return !p.at_op("::", 1);  // 2015 `crate fn f()`
  if (at_fn_start(p) || at_static_start(p) || at_foreign_mod(p) || at_trait_start(p) || at_impl_start(p) ||
      at_const_item(p) || at_default_qualifier(p))
    return true;
  switch (p.peek().keyword()) {
    case Keyword::Use:
    case Keyword::Mod:
    case Keyword::Struct:
    case Keyword::Enum:
    case Keyword::Type:
      return true;
    case Keyword::Extern:
      return p.at_kw(Keyword::Crate, 1);
    case Keyword::Union:
      return p.at_ident(1);
    case Keyword::MacroRules:
      return p.at('!', 1) && p.at_ident(2);
    default:
      return false;
  }
}

Item parse_item(Parser& p, const ListBuilder<Attribute>& attrs) {
  return parse_item_in(p, attrs, ItemContext::Module);
}

Item parse_item_in(Parser& p, const ListBuilder<Attribute>& attrs, ItemContext context) {
  NestingGuard guard(p);
  Item item;
  // Items declared in blocks anywhere inside this one (a body, an initializer, a discriminant, an
  // array length) belong to it, and so do the inner attributes of its body; a failed parse leaves
  // the sinks behind, but then nothing reads them.
  ListBuilder<Item> items = p.start_list<Item>();
  ListBuilder<Item>* outer_items = p.item_sink;
  const ListBuilder<Attribute>* outer_attrs = p.item_attrs;
  p.item_sink = &items;
  p.item_attrs = &attrs;
  std::uint32_t start = attrs.empty() ? p.pos : attrs.front().tokens.begin;
  item.vis = parse_visibility(p);
  if (at_default_qualifier(p)) p.bump();
  const Keyword kw = p.at_kind(TokenKind::Ident) ? p.peek().keyword() : Keyword::None;
  if (at_fn_start(p)) {
    parse_fn(p, item, context);
  } else if (kw == Keyword::Use) {
    parse_use(p, item);
  } else if (kw == Keyword::Extern && p.at_kw(Keyword::Crate, 1)) {
    parse_extern_crate(p, item);
  } else if (at_foreign_mod(p)) {
    parse_foreign_mod(p, item);
  } else if (at_static_start(p)) {
    parse_static(p, item);
  } else if (kw == Keyword::Const) {
    parse_const(p, item);
  } else if (kw == Keyword::Mod || (kw == Keyword::Unsafe && p.at_kw(Keyword::Mod, 1))) {
    parse_mod(p, item);
  } else if (kw == Keyword::Struct) {
    parse_struct(p, item);
  } else if (kw == Keyword::Enum) {
    parse_enum(p, item);
  } else if (kw == Keyword::Union && p.at_ident(1)) {
    parse_union(p, item);
  } else if (kw == Keyword::Type) {
    parse_type_alias(p, item);
  } else if (at_trait_start(p)) {
    p.eat_kw(Keyword::Unsafe);
    parse_trait(p, item);
  } else if (at_impl_start(p)) {
    p.eat_kw(Keyword::Unsafe);
    parse_impl(p, item);
  } else if (at_path_segment(p) || p.at_op("::")) {
    parse_macro_item(p, item);
  } else {
    p.fail("expected item, found " + p.describe(p.peek()));
  }
  item.tokens = {start, p.pos};
  item.items = p.finish(items);
  item.attrs = p.finish(attrs);
  p.item_sink = outer_items;
  p.item_attrs = outer_attrs;
  return item;
}

void parse_item_list(Parser& p, ItemContext context) {
  if (!p.at_open('{')) p.fail_expected("`{`");
  std::uint32_t outer = p.enter_group();
  // The item's own sinks: its inner attributes join its outer ones, the items its other items.
  const ListBuilder<Attribute>& item_attrs = *p.item_attrs;
  ListBuilder<Item>& items = *p.item_sink;
  parse_inner_attrs(p, item_attrs);
  while (!p.at_end()) {
    ListBuilder<Attribute> attrs = p.start_list<Attribute>();
    parse_outer_attrs(p, attrs);
    if (p.at_end()) p.fail("expected item after attributes");
    items.push(parse_item_in(p, attrs, context));
  }
  p.leave_group(outer);
}

}  // namespace syntax
