// Steps that the struct, enum and type alias analyses share.
#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "base/log.h"
#include "types/mark_protocol_union.h"
#include "types/derive_test.h"
#include "types/explore_items.h"
#include "types/resolve_type.h"
#include "model/record_names.h"

// Only a plain `pub` passes; `pub(crate)` is Restricted and 2015's `crate` is Crate, so both fail,
// giving e.g. "Enum Color is not public".
Status check_public(const syntax::Item& item, std::string_view word) {
  if (item.vis.kind == syntax::VisKind::Public) return std::nullopt;
  return make_error(std::string(word) + " " + std::string(item.ident) + " is not public");
}

Status check_derives_avro_decode(const syntax::ParsedFile& source, const syntax::Item& item) {
  if (derives_avro_decode(source.buffer, item.attrs)) return std::nullopt;
  return make_error("Type '" + std::string(item.ident) + "' must derive KestrionAvroDecode");
}

// When path and key differ, a copy is stored under key and the original is moved under path; when
// they are equal it is stored once under key.
void store_definition(WalkContext& context, std::string_view key, std::string_view path, TypeEntry definition) {
  if (path != key) context.registry.insert_or_assign(std::string(key), definition);
  context.registry.insert_or_assign(std::string(path == key ? key : path), std::move(definition));
}

// This mirrors store_definition, copying to the path entry and moving into the key entry. A key
// that has not been stored yet is silently skipped, so store_definition must run first.
void store_children(WalkContext& context, std::string_view key, std::string_view path, std::vector<TypeEntry> children) {
  if (path != key) {
    if (TypeEntry* stored = context.registry.find(std::string(path))) stored->Children = children;
  }
  if (TypeEntry* stored = context.registry.find(std::string(key))) stored->Children = std::move(children);
}

// Reads only the item description, without the list-element split that read_doc_texts makes.
void apply_description(TypeEntry& entry, const SourceAttributes& attrs) {
  DocText doc = read_description(attrs);
  entry.DisplayName = std::move(doc.DisplayName);
  entry.Description = std::move(doc.Description);
  entry.DocumentProperties = std::move(doc.DocumentProperties);
}

// The ProtocolSchema records are handled in list order, and the first failure stops the rest.
Status mark_protocol_unions(WalkContext& context, const syntax::ParsedFile& source, const AttributeList& records) {
  for (const Attribute& record : records) {
    if (record.Name != record::ProtocolSchema) continue;
    if (Status failed = mark_protocol_union(context, source, record.Value)) return failed;
  }
  return std::nullopt;
}

GenerationError function_data_schema_error() {
  return make_error("FunctionDataSchema attribute can only be set on a function node");
}

// Fields are resolved in source order. The first failure is returned and the children resolved so
// far are discarded.
Result<std::vector<TypeEntry>> resolve_named_fields(WalkContext& context, const syntax::ParsedFile& source,
                                                    const syntax::List<syntax::Field>& fields) {
  std::vector<TypeEntry> children;
  children.reserve(fields.size());
  std::string line;
  for (const syntax::Field& field : fields) {
    line.assign("  Field: ").append(field.ident);
    log_line(line);
    SourceAttributes attrs = collect_source_attributes(source.buffer, field.attrs);
    Result<TypeEntry> child = resolve_type(context, source, field.type, field.ident, attrs);
    if (!child) return std::move(child).error();
    children.push_back(std::move(child).value());
  }
  return children;
}
