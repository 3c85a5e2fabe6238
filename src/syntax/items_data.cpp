// Structs, enums and unions: `struct S<T> where T: A { a: T }`, `struct S<T>(pub T) where T: A;`,
// `struct S;`, `enum E { A, B(u8), C { x: u8 } = 3 }`, `union U { a: u8 }`.
#include "syntax/item_parts.h"

namespace syntax {
namespace {

// `{ #[a] pub x: T, ... }` at `pos`.
void parse_named_fields(Parser& p, std::vector<Field>& out) {
  std::uint32_t outer = p.enter_group();
  if (!p.at_end()) out.reserve(count_list_items(p));
  while (!p.at_end()) {
    Field field;
    std::uint32_t start = p.pos;
    parse_outer_attrs(p, field.attrs);
    field.vis = parse_visibility(p);
    field.ident = p.expect_ident();
    p.expect(':');
    field.type = parse_type(p);
    field.tokens = {start, p.pos};
    out.push_back(std::move(field));
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  p.leave_group(outer);
}

// `(#[a] pub T, ...)` at `pos`.
void parse_tuple_fields(Parser& p, std::vector<Field>& out) {
  std::uint32_t outer = p.enter_group();
  if (!p.at_end()) out.reserve(count_list_items(p));
  while (!p.at_end()) {
    Field field;
    std::uint32_t start = p.pos;
    parse_outer_attrs(p, field.attrs);
    field.vis = parse_visibility(p);
    field.type = parse_type(p);
    field.tokens = {start, p.pos};
    out.push_back(std::move(field));
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  p.leave_group(outer);
}

Variant parse_variant(Parser& p) {
  Variant variant;
  std::uint32_t start = p.pos;
  parse_outer_attrs(p, variant.attrs);
  parse_visibility(p);  // accepted by the grammar, refused by later checks
  variant.ident = p.expect_ident();
  if (p.at_open('{')) {
    variant.style = FieldsStyle::Named;
    parse_named_fields(p, variant.fields);
  } else if (p.at_open('(')) {
    variant.style = FieldsStyle::Unnamed;
    parse_tuple_fields(p, variant.fields);
  }
  if (p.eat('=')) {
    bool build = p.build_exprs;
    p.build_exprs = true;
    variant.discriminant = parse_expr(p);
    p.build_exprs = build;
  }
  variant.tokens = {start, p.pos};
  return variant;
}

}  // namespace

void parse_struct(Parser& p, Item& item) {
  item.kind = ItemKind::Struct;
  p.bump();
  item.ident = p.expect_ident();
  parse_generics(p, item.generics);
  if (p.at_open('(')) {
    item.fields_style = FieldsStyle::Unnamed;
    parse_tuple_fields(p, item.fields);
    parse_where_clause(p, item.generics);
    p.expect(';');
    return;
  }
  parse_where_clause(p, item.generics);
  if (p.at_open('{')) {
    item.fields_style = FieldsStyle::Named;
    parse_named_fields(p, item.fields);
  } else if (!p.eat(';')) {
    p.fail_expected("`;`, `{` or `(`");
  }
}

void parse_union(Parser& p, Item& item) {
  item.kind = ItemKind::Union;
  p.bump();
  item.ident = p.expect_ident();
  parse_generics(p, item.generics);
  parse_where_clause(p, item.generics);
  if (!p.at_open('{')) p.fail_expected("`{`");
  item.fields_style = FieldsStyle::Named;
  parse_named_fields(p, item.fields);
}

void parse_enum(Parser& p, Item& item) {
  item.kind = ItemKind::Enum;
  p.bump();
  item.ident = p.expect_ident();
  parse_generics(p, item.generics);
  parse_where_clause(p, item.generics);
  if (!p.at_open('{')) p.fail_expected("`{`");
  std::uint32_t outer = p.enter_group();
  if (!p.at_end()) item.variants.reserve(count_list_items(p));
  while (!p.at_end()) {
    item.variants.push_back(parse_variant(p));
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  p.leave_group(outer);
}

}  // namespace syntax
