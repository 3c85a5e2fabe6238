#include "package/rules/enum_defaults.h"

#include <string_view>
#include <unordered_map>

#include "base/unicode.h"
#include "model/record_names.h"
#include "model/resolve_entry.h"

namespace {

struct EnumerationTables {
  std::unordered_map<std::string_view, Enumerators> enumerations;  // enumeration name -> enumerators
  std::unordered_map<std::string_view, std::string_view> aliases;  // other type name -> its Type
};

bool is_enumeration(const TypeEntry& type) { return type.BuiltinType && type.Type == "Enumeration"; }

EnumerationTables build_tables(const std::vector<TypeEntry>& types) {
  EnumerationTables tables;
  for (const TypeEntry& type : types) {
    if (!is_enumeration(type)) {
      tables.aliases.insert_or_assign(type.NativeName, type.Type);
      continue;
    }
    Enumerators enumerators;
    enumerators.reserve(type.Children.size());
    for (const TypeEntry& child : type.Children) {
      const Attribute* fixed = find_attribute(child.Attributes, record::Fixed);
      enumerators.emplace_back(child.NativeName, fixed != nullptr ? fixed->Value : std::string());
    }
    tables.enumerations.insert_or_assign(type.NativeName, std::move(enumerators));
  }
  return tables;
}

// Follows aliases to an enumeration; a name met twice (an alias cycle) has none. A chain that
// meets no name twice takes at most one step per alias, so a chain that takes more is a cycle:
// counting the steps finds it without a set of the names seen, which every field would allocate.
const Enumerators* resolve_enumerators(const EnumerationTables& tables, std::string_view name) {
  for (std::size_t steps = 0; steps <= tables.aliases.size(); ++steps) {
    if (auto it = tables.enumerations.find(name); it != tables.enumerations.end()) return &it->second;
    auto alias = tables.aliases.find(name);
    if (alias == tables.aliases.end()) return nullptr;
    name = alias->second;
  }
  return nullptr;
}

void translate(AttributeList& attributes, const Enumerators* enumerators) {
  if (enumerators == nullptr) return;
  if (Attribute* value = find_attribute(attributes, record::Default))
    value->Value = translate_enum_default(std::string(value->Value), *enumerators);
}

// The names of an "EnumValues" record, split at every comma and not trimmed.
Enumerators listed_enumerators(const std::string& values) {
  Enumerators enumerators;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = values.find(',', start);
    enumerators.emplace_back(values.substr(start, comma - start), std::string());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return enumerators;
}

void remove_enum_values(AttributeList& attributes) {
  while (remove_attribute(attributes, record::EnumValues)) {
  }
}

bool mentions_enum_records(const Schema& schema) {
  for (std::string_view name : {record::Default, record::EnumValues}) {
    if (record_appears(schema.Types, name)) return true;
    for (const ExportedFunction& function : schema.Functions)
      if (record_appears(function.Parameters, name)) return true;
  }
  return false;
}

}  // namespace

std::string translate_enum_default(const std::string& value, const Enumerators& enumerators) {
  const std::string_view name = text::trim(value);
  for (std::size_t position = 0; position < enumerators.size(); ++position) {
    const auto& [enumerator, fixed] = enumerators[position];
    if (enumerator != name) continue;
    return fixed.empty() ? std::to_string(position) : fixed;
  }
  return value;
}

void translate_enum_defaults(Schema& schema) {
  // Only "Default" records change and only "EnumValues" records go: without either, nothing does.
  if (!mentions_enum_records(schema)) return;
  const EnumerationTables tables = build_tables(schema.Types);
  for (TypeEntry& type : schema.Types)
    translate(type.Attributes, resolve_enumerators(tables, is_enumeration(type) ? type.NativeName : type.Type));
  for (TypeEntry& type : schema.Types) {
    for (TypeEntry& field : type.Children) {
      if (const Attribute* listed = find_attribute(field.Attributes, record::EnumValues)) {
        const Enumerators enumerators = listed_enumerators(std::string(listed->Value));
        translate(field.Attributes, &enumerators);
      } else {
        translate(field.Attributes, resolve_enumerators(tables, field.Type));
      }
    }
  }
  for (ExportedFunction& function : schema.Functions)
    for (TypeEntry& parameter : function.Parameters)
      translate(parameter.Attributes, resolve_enumerators(tables, parameter.Type));
  for (TypeEntry& type : schema.Types) {
    remove_enum_values(type.Attributes);
    for (TypeEntry& field : type.Children) remove_enum_values(field.Attributes);
  }
}
