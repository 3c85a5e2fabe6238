#pragma once
// The analysis of one struct, enum or type alias of a source file, called by `explore_type` once
// the item is found. `path` is the path text as requested, `key` the same mapped through the
// re-export map (the item's identifier); `name` becomes the returned reference's NativeName.

#include <string>
#include <string_view>
#include <vector>

#include "attributes/source_attribute.h"
#include "base/generation_error.h"
#include "model/type_entry.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

struct ItemRequest {
  const syntax::ParsedFile& source;
  const syntax::Item& item;
  std::string_view path;
  std::string_view key;
  std::string_view name;
};

Result<TypeEntry> explore_struct(WalkContext& context, const ItemRequest& request);
Result<TypeEntry> explore_enum(WalkContext& context, const ItemRequest& request);
Result<TypeEntry> explore_alias(WalkContext& context, const ItemRequest& request);

// Shared steps of the three analyses.

// "Struct S is not public" unless the item is declared plain `pub`.
Status check_public(const syntax::Item& item, std::string_view word);

// "Type 'S' must derive KestrionAvroDecode" unless the item derives it.
Status check_derives_avro_decode(const syntax::ParsedFile& source, const syntax::Item& item);

// Registers `definition` under `key` and, when it differs, a copy under `path`.
void store_definition(WalkContext& context, std::string_view key, std::string_view path, TypeEntry definition);

// Writes the resolved children into the definitions stored under `key` and, when it differs,
// under `path`. Only the children are written: the rest of a stored definition may have been
// edited while they were resolved.
void store_children(WalkContext& context, std::string_view key, std::string_view path, std::vector<TypeEntry> children);

// Sets DisplayName, Description and DocumentProperties from the part of the doc comment before its
// first separator line.
void apply_description(TypeEntry& entry, const SourceAttributes& attrs);

// Runs `mark_protocol_union` for each "ProtocolSchema" record, in order.
Status mark_protocol_unions(WalkContext& context, const syntax::ParsedFile& source, const AttributeList& records);

// "FunctionDataSchema attribute can only be set on a function node".
GenerationError function_data_schema_error();

// Resolves the named fields of a struct or of an enum variant, logging "  Field: {}" for each.
Result<std::vector<TypeEntry>> resolve_named_fields(WalkContext& context, const syntax::ParsedFile& source,
                                                    const syntax::List<syntax::Field>& fields);
