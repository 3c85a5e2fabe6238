#include "types/mark_protocol_union.h"

#include <string>
#include <utility>

#include "base/unicode.h"
#include "model/record_names.h"
#include "types/explore_type.h"

Status mark_protocol_union(WalkContext& context, const syntax::ParsedFile& source, std::string_view name) {
  // The record keeps the attribute's spacing ("proto :: Commands"); the path is looked up without it.
  const std::string path = text::remove_white_space(name);
  Result<TypeEntry> explored = explore_type(context, source, path, path, true);
  if (!explored) return std::move(explored).error();

  // The explored reference names the type by its own identifier (the path's last segment); the
  // registry may hold copies of it under several keys, and types of the same name from elsewhere.
  const Attribute* publisher = find_attribute(explored->Attributes, record::FullyQualifiedName);
  for (auto& [key, type] : context.registry.entries) {
    if (type.NativeName != explored->Type) continue;
    const Attribute* type_publisher = find_attribute(type.Attributes, record::FullyQualifiedName);
    const bool same_publisher = publisher == nullptr
                                    ? type_publisher == nullptr
                                    : type_publisher != nullptr && type_publisher->Value == publisher->Value;
    if (same_publisher) set_attribute(type.Attributes, record::KestrionProtocol, "true");
  }
  return std::nullopt;
}
