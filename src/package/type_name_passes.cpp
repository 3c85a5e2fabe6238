/*
 * Rewrites type names in a finished schema. reduce_schema_names cuts ProtocolSchema records in the
 * type trees and FunctionDataSchema records on functions down to their last trimmed path segment.
 * rewrite_external_types maps each type whose FullyQualifiedName is "package:Type" from its native
 * name to "package::Type", and removes those types. It then renames matching references in the
 * remaining trees, in function parameters and in data-schema records.
 */
#include "package/type_name_passes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/unicode.h"
#include "model/record_names.h"

namespace {

using RenameMap = std::map<std::string, std::string, std::less<>>;

// Recurses into every child, so nested ProtocolSchema records are reduced too.
void reduce_protocol_schemas(TypeEntry& entry) {
  for (Attribute& attribute : entry.Attributes)
    if (attribute.Name == record::ProtocolSchema) attribute.Value = last_segment_trimmed(attribute.Value);
  for (TypeEntry& child : entry.Children) reduce_protocol_schemas(child);
}

// The lookup uses the trimmed last segment, but the whole value is replaced: with "Meters" mapped
// to "units::Meters", " crate :: Meters" becomes "units::Meters". An unmatched value is left
// untouched and untrimmed.
void rename(InternedText& value, const RenameMap& renames) {
  auto it = renames.find(last_segment_trimmed(value));
  if (it != renames.end()) value = it->second;
}

void rewrite_entry(TypeEntry& entry, const RenameMap& renames) {
  for (Attribute& attribute : entry.Attributes)
    if (attribute.Name == record::ProtocolSchema) rename(attribute.Value, renames);
  // Built-in types are never renamed; the key here is the untrimmed text after the last "::".
  if (!entry.BuiltinType) {
    std::size_t cut = entry.Type.rfind("::");
    auto it = renames.find(cut == std::string::npos ? std::string_view(entry.Type)
                                                    : std::string_view(entry.Type).substr(cut + 2));
    if (it != renames.end()) entry.Type = it->second;
  }
  entry.ForeignSchema.clear();
  // FullyQualifiedName is stripped from every entry in the remaining trees, not only from those
  // that were renamed.
  std::erase_if(entry.Attributes, [](const Attribute& a) { return a.Name == record::FullyQualifiedName; });
  for (TypeEntry& child : entry.Children) rewrite_entry(child, renames);
}

}  // namespace

std::string last_segment_trimmed(std::string_view value) {
  std::size_t cut = value.rfind("::");
  return std::string(text::trim(cut == std::string_view::npos ? value : value.substr(cut + 2)));
}

void reduce_schema_names(Schema& schema) {
  for (TypeEntry& type : schema.Types) reduce_protocol_schemas(type);
  for (ExportedFunction& function : schema.Functions)
    for (Attribute& attribute : function.Attributes)
      if (attribute.Name == record::FunctionDataSchema) attribute.Value = last_segment_trimmed(attribute.Value);
}

void rewrite_external_types(Schema& schema) {
  RenameMap renames;
  for (const TypeEntry& type : schema.Types) {
    const Attribute* fqn = find_attribute(type.Attributes, record::FullyQualifiedName);
    if (fqn == nullptr) continue;
    // Only the first ':' splits the value, so "units:Meters" maps to "units::Meters". A type whose
    // value has no ':' gets no mapping, yet the erase below still removes it.
    std::size_t colon = fqn->Value.find(':');
    if (colon == std::string::npos) continue;
    // A later type with the same native name overwrites an earlier mapping.
    renames.insert_or_assign(std::string(type.NativeName),
                             std::string(fqn->Value.substr(0, colon)).append("::").append(fqn->Value.substr(colon + 1)));
  }
  // The published types are erased before any rewriting, so their own trees are never visited.
  std::erase_if(schema.Types, [](const TypeEntry& type) { return has_attribute(type.Attributes, record::FullyQualifiedName); });
  for (TypeEntry& type : schema.Types) rewrite_entry(type, renames);
  for (ExportedFunction& function : schema.Functions) {
    for (TypeEntry& parameter : function.Parameters) rewrite_entry(parameter, renames);
    if (Attribute* data_schema = find_attribute(function.Attributes, record::FunctionDataSchema))
      rename(data_schema->Value, renames);
  }
}
