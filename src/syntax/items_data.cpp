// Structs, enums and unions: `struct S<T> where T: A { a: T }`, `struct S<T>(pub T) where T: A;`,
// `struct S;`, `enum E { A, B(u8), C { x: u8 } = 3 }`, `union U { a: u8 }`.
#include "syntax/item_parts.h"

namespace syntax {
namespace {

// `{ #[a] pub x: T, ... }` at `pos`.
void parse_named_fields(Parser& p, List<Field>& out) {
  // The value from enter_group is kept and given back to leave_group only after the list has been
  // finished, so the group is left once every field is stored.
  std::uint32_t outer = p.enter_group();
  ListBuilder<Field> fields = p.start_list<Field>();
  while (!p.at_end()) {
    Field field;
    std::uint32_t start = p.pos;
    field.attrs = parse_outer_attrs(p);
    field.vis = parse_visibility(p);
    field.ident = p.expect_ident();
    p.expect(':');
    field.type = parse_type(p);
    // The span starts before the attributes and visibility, not at the name, so `#[a] pub x: T` is
    // covered whole.
    field.tokens = {start, p.pos};
    fields.push(field);
    // A trailing comma is accepted: after `a: T,` the loop test sees the end and stops. Without a
    // comma the loop stops at once, and anything still left in the group is then an error.
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  out = p.finish(fields);
  p.leave_group(outer);
}

// `(#[a] pub T, ...)` at `pos`.
void parse_tuple_fields(Parser& p, List<Field>& out) {
  std::uint32_t outer = p.enter_group();
  ListBuilder<Field> fields = p.start_list<Field>();
  while (!p.at_end()) {
    Field field;
    std::uint32_t start = p.pos;
    field.attrs = parse_outer_attrs(p);
    field.vis = parse_visibility(p);
    field.type = parse_type(p);
    field.tokens = {start, p.pos};
    fields.push(field);
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  out = p.finish(fields);
  p.leave_group(outer);
}

// A unit variant such as `A` leaves `style` and `fields` as they were default-constructed, because
// neither `{` nor `(` follows its name.
Variant parse_variant(Parser& p) {
  Variant variant;
  std::uint32_t start = p.pos;
  variant.attrs = parse_outer_attrs(p);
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
    // Discriminants are built even when the caller has turned expression building off, as a
    // function body does; the saved flag is put back afterwards.
    bool build = p.build_exprs;
    p.build_exprs = true;
    variant.discriminant = p.box(parse_expr(p));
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
  // A tuple struct takes its where clause after the fields and must end in `;`. The other two
  // forms take it before the `{` or the `;`.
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
  // Variants use the same group, trailing-comma and error rules as the field lists above.
  std::uint32_t outer = p.enter_group();
  ListBuilder<Variant> variants = p.start_list<Variant>();
  while (!p.at_end()) {
    variants.push(parse_variant(p));
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  item.variants = p.finish(variants);
  p.leave_group(outer);
}

}  // namespace syntax
