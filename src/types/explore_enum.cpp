// An enum becomes an "Enumeration" when no variant carries data, else a "Union":
//   pub enum Color { Red, Green = 5, Blue }   -> Enumeration: Red (Fixed 0), Green (5), Blue (2)
//   pub enum Shape { Empty, Circle(f32) }    -> Union: Empty (Nil), Circle (Number)
#include <charconv>
#include <string>
#include <utility>

#include "attributes/read_attributes.h"
#include "base/log.h"
#include "protocol/protocol_union.h"
#include "protocol/string_resources.h"
#include "syntax/literal.h"
#include "types/derive_test.h"
#include "types/explore_items.h"
#include "types/frame_size.h"
#include "types/resolve_type.h"
#include "model/record_names.h"

namespace {

// `A()` or `A {}` does not count as data, so it does not make the enum a Union, but build_variant
// rejects it either way.
bool carries_data(const syntax::Variant& variant) {
  return variant.style != syntax::FieldsStyle::Unit && !variant.fields.empty();
}

// An explicit integer literal counts by its value, whatever its base or suffix, when that value
// fits a signed 32-bit number; anything else (no value, `-1`, `A + 1`, an overflowing literal)
// gives the variant's position.
std::int32_t discriminant(const syntax::TokenBuffer& buffer, const syntax::Variant& variant, std::int32_t position) {
  // Only a literal expression is looked at, so a negative value or an expression gives the
  // variant's position.
  if (!variant.discriminant || variant.discriminant->kind != syntax::ExprKind::Lit) return position;
  const syntax::Token& token = buffer.tokens[variant.discriminant->literal];
  if (token.kind != syntax::TokenKind::Literal || token.literal() != syntax::LiteralKind::Integer) return position;
  std::string digits = syntax::integer_value(buffer, token).digits;
  std::int32_t value = 0;
  // A value beyond the int32 range, such as 4294967296, fails with an error here, and the end
  // check rejects any leftover characters; `Green = 5` gives 5.
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return position;
  return value;
}

// What every variant of one enum needs; is_union is decided once for the whole enum before any
// variant is built.
struct VariantContext {
  WalkContext& context;
  const syntax::ParsedFile& source;
  std::string_view path;
  bool is_union;
};

// A named variant becomes a Table of its resolved fields, and a tuple variant becomes its single
// field's resolved type, named after the variant. A unit variant becomes Nil in a Union, or a
// Number with a Fixed discriminant in an Enumeration.
KAS_OUT_OF_LINE Result<TypeEntry> build_variant(const VariantContext& v, const syntax::Variant& variant, std::int32_t position) {
  const std::string ident(variant.ident);
  const std::string where = "Enum " + std::string(v.path) + " variant " + ident;
  log_line("  Variant: " + ident);
  switch (variant.style) {
    case syntax::FieldsStyle::Named: {
      log_line("    (named)");
      if (variant.fields.empty()) return make_error(where + " has no named fields.");
      Result<std::vector<TypeEntry>> fields = resolve_named_fields(v.context, v.source, variant.fields);
      if (!fields) return std::move(fields).error();
      TypeEntry table = make_builtin_entry(kNumberedLater, "Table", std::move(fields).value());
      table.NativeName = ident;
      return table;
    }
    case syntax::FieldsStyle::Unnamed: {
      log_line("    (unnamed)");
      if (variant.fields.empty()) return make_error(where + " has no unnamed fields.");
      if (variant.fields.size() > 1) return make_error(where + " has multiple unnamed fields.");
      const syntax::Field& field = variant.fields.front();
      return resolve_type(v.context, v.source, field.type, variant.ident,
                          collect_source_attributes(v.source.buffer, field.attrs));
    }
    // Unit variants continue to the code after the switch.
    case syntax::FieldsStyle::Unit: break;
  }
  if (v.is_union) {
    TypeEntry nil = make_builtin_entry(kNumberedLater, "Nil");
    nil.NativeName = ident;
    return nil;
  }
  TypeEntry number = make_builtin_entry(kNumberedLater, "Number");
  number.NativeName = ident;
  add_attribute(number.Attributes, record::Fixed, std::to_string(discriminant(v.source.buffer, variant, position)));
  return number;
}

// The variant's texts and records, set on its entry without any rule.
KAS_OUT_OF_LINE Status describe_variant(const syntax::ParsedFile& source, const syntax::Variant& variant,
                                        TypeEntry& entry) {
  SourceAttributes attrs = collect_source_attributes(source.buffer, variant.attrs);
  apply_description(entry, attrs);
  Result<AttributeList> records = read_attributes(attrs);
  if (!records) return std::move(records).error();
  // A FunctionDataSchema record is not rejected on a variant, unlike on the enum itself.
  for (const Attribute& record : *records) set_attribute(entry.Attributes, record.Name, record.Value);
  return std::nullopt;
}

// Builds the Union or Enumeration without its variants and registers it; returns the enum's records.
KAS_OUT_OF_LINE Result<AttributeList> register_enum(WalkContext& context, const ItemRequest& request, bool is_union) {
  SourceAttributes attrs = collect_source_attributes(request.source.buffer, request.item.attrs);
  TypeEntry definition = make_builtin_entry(kNumberedLater, is_union ? "Union" : "Enumeration");
  definition.NativeName = request.item.ident;
  apply_description(definition, attrs);

  Result<AttributeList> records = read_attributes(attrs);
  // A read failure is returned as it is, before anything is stored.
  if (!records) return records;
  for (const Attribute& record : *records) {
    if (record.Name == record::FunctionDataSchema) return function_data_schema_error();
    set_attribute(definition.Attributes, record.Name, record.Value);
  }
  if (Status failed = load_type_string_resources(request.source, definition)) return std::move(*failed);

  definition.ForeignSchema.clear();
  // The enum is stored with no children; store_children fills them in once every variant is built.
  store_definition(context, request.key, request.path, std::move(definition));
  return records;
}

}  // namespace

Result<TypeEntry> explore_enum(WalkContext& context, const ItemRequest& request) {
  const syntax::Item& item = request.item;
  const std::string ident(item.ident);
  log_line("Found enum: " + ident);
  if (Status failed = check_public(item, "Enum")) return std::move(*failed);

  bool is_union = false;
  // A single data-carrying variant makes the whole enum a Union.
  for (const syntax::Variant& variant : item.variants) is_union = is_union || carries_data(variant);
  // Registration comes before the derive check, so an enum that fails that check is already in the
  // registry when the error returns.
  Result<AttributeList> records = register_enum(context, request, is_union);
  if (!records) return std::move(records).error();

  if (Status failed = check_derives_avro_decode(request.source, item)) return std::move(*failed);
  if (Status failed = mark_protocol_unions(context, request.source, *records)) return std::move(*failed);

  std::vector<TypeEntry> children;
  children.reserve(item.variants.size());
  const VariantContext v{context, request.source, request.path, is_union};
  // The position counts every variant, data-carrying or not, so it is the variant's index.
  std::int32_t position = 0;
  for (const syntax::Variant& variant : item.variants) {
    Result<TypeEntry> entry = build_variant(v, variant, position++);
    if (!entry) return std::move(entry).error();
    // Variant attributes are applied after the entry is built, so they replace any same-named
    // records set by resolve_type.
    if (Status failed = describe_variant(request.source, variant, *entry)) return std::move(*failed);
    children.push_back(std::move(entry).value());
  }

  if (is_union) {
    // The union variant check runs only for Unions; an Enumeration's numbered children go straight
    // to storage.
    if (Status failed = check_union_variants(ident, children)) return std::move(*failed);
  }
  store_children(context, request.key, request.path, std::move(children));

  // As with aliases, the caller gets a reference naming the enum, not the stored definition.
  TypeEntry reference;
  reference.NativeName = request.name;
  reference.Type = ident;
  return reference;
}
