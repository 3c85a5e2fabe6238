#pragma once
// Small schema trees for the rule tests: builtin nodes, references, numbers.

#include <string>
#include <utility>
#include <vector>

#include "model/type_entry.h"

namespace entries {

// A builtin node of `kind` named `name`, with records given as name/value pairs.
inline TypeEntry node(std::string name, std::string kind, AttributeList records = {}, std::vector<TypeEntry> children = {}) {
  TypeEntry entry;
  entry.NativeName = std::move(name);
  entry.Type = std::move(kind);
  entry.BuiltinType = true;
  entry.Attributes = std::move(records);
  entry.Children = std::move(children);
  return entry;
}

// A reference named `name` to the top-level type `type`.
inline TypeEntry ref(std::string name, std::string type, AttributeList records = {}, std::string foreign = {}) {
  TypeEntry entry;
  entry.NativeName = std::move(name);
  entry.Type = std::move(type);
  entry.Attributes = std::move(records);
  entry.ForeignSchema = std::move(foreign);
  return entry;
}

inline TypeEntry number(std::string name, std::string number_type, AttributeList records = {}) {
  records.push_back({"NumberType", std::move(number_type)});
  return node(std::move(name), "Number", std::move(records));
}

}  // namespace entries
