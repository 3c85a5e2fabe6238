// A struct becomes a "Table" whose children are its named fields:
//   #[derive(KestrionAvroDecode)] pub struct Fan { speed: u8 }
#include <string>
#include <utility>

#include "attributes/read_attributes.h"
#include "attributes/size_rule.h"
#include "base/log.h"
#include "protocol/string_resources.h"
#include "types/derive_test.h"
#include "types/explore_items.h"
#include "types/frame_size.h"
#include "model/record_names.h"

namespace {

// The struct's own records: a data schema belongs to functions and a size to lengths.
Status set_struct_attributes(TypeEntry& definition, const AttributeList& records) {
  for (const Attribute& record : records) {
    // A data-schema record on a struct ends the analysis with the function-only error before any
    // later record is read.
    if (record.Name == record::FunctionDataSchema) return function_data_schema_error();
    // Each record is checked alone, as a one-element span against the "Table" kind, so the first
    // failing record stops the loop.
    if (Status failed = check_size_records(std::span<const Attribute>(&record, 1), "Table")) return failed;
    set_attribute(definition.Attributes, record.Name, record.Value);
  }
  return std::nullopt;
}

// Builds the Table without its fields and registers it; returns the struct's records.
KAS_OUT_OF_LINE Result<AttributeList> register_struct(WalkContext& context, const ItemRequest& request) {
  // The attributes are read from the file's text buffer, which must be the one the item was parsed
  // from.
  SourceAttributes attrs = collect_source_attributes(request.source.buffer, request.item.attrs);
  TypeEntry definition = make_builtin_entry(kNumberedLater, "Table");
  definition.NativeName = request.item.ident;
  apply_description(definition, attrs);

  Result<AttributeList> records = read_attributes(attrs);
  // On a failure nothing is stored, because registration happens only at the end.
  if (!records) return records;
  if (Status failed = set_struct_attributes(definition, *records)) return std::move(*failed);
  if (Status failed = load_type_string_resources(request.source, definition)) return std::move(*failed);

  // The registered Table carries no ForeignSchema, so references made from it through
  // `make_reference` carry none either.
  definition.ForeignSchema.clear();
  // The struct is stored before its fields are resolved, so a field that leads back to it finds
  // the entry and gets a reference instead of recursing.
  store_definition(context, request.key, request.path, std::move(definition));
  return records;
}

}  // namespace

Result<TypeEntry> explore_struct(WalkContext& context, const ItemRequest& request) {
  const syntax::Item& item = request.item;
  const std::string ident(item.ident);
  log_line("Found struct: " + ident);
  // A struct that is not plain `pub` fails before anything is registered.
  if (Status failed = check_public(item, "Struct")) return std::move(*failed);
  Result<AttributeList> records = register_struct(context, request);
  if (!records) return std::move(records).error();

  if (Status failed = check_derives_avro_decode(request.source, item)) return std::move(*failed);
  // Protocol unions are marked only after the struct is registered. Marking explores other types,
  // which may refer back to this struct.
  if (Status failed = mark_protocol_unions(context, request.source, *records)) return std::move(*failed);

  // Only a struct with named fields becomes a Table; tuple and unit structs are refused here.
  if (item.fields_style != syntax::FieldsStyle::Named) return make_error("Struct " + ident + " must have named fields");
  Result<std::vector<TypeEntry>> children = resolve_named_fields(context, request.source, item.fields);
  if (!children) return std::move(children).error();
  // The children go to both stored copies, the one under the identifier and the one under the
  // requested path.
  store_children(context, ident, request.path, std::move(children).value());

  // The caller gets a bare reference naming the struct by its identifier; no ID, records or schema
  // are copied into it.
  TypeEntry reference;
  reference.NativeName = request.name;
  reference.Type = ident;
  return reference;
}
