/*
 * Implements the insertion-ordered string map, builtin entry construction and pre-order ID
 * numbering of type trees.
 */
#include "model/type_entry.h"

void OrderedStrings::insert_or_assign(std::string key, std::string value) {
  // A linear scan: a replaced value keeps its key's position, and cost grows with the number of
  // keys.
  for (auto& [k, v] : entries) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  entries.emplace_back(std::move(key), std::move(value));
}

const std::string* OrderedStrings::find(std::string_view key) const {
  for (const auto& [k, v] : entries)
    if (k == key) return &v;
  return nullptr;
}

TypeEntry make_builtin_entry(std::int32_t id, std::string_view kind, std::vector<TypeEntry> children,
                             AttributeList attributes) {
  TypeEntry e;
  e.ID = id;
  std::size_t cut = kind.rfind("::");
  // For example "std::string" gives "string"; a kind without "::" is kept whole.
  e.Type = cut == std::string_view::npos ? kind : kind.substr(cut + 2);
  e.BuiltinType = true;
  e.Children = std::move(children);
  e.Attributes = std::move(attributes);
  return e;
}

std::int32_t number_tree(TypeEntry& entry, std::int32_t counter) {
  // The parent takes the counter before its children: a root with two leaf children, numbered from
  // 1, gets 1, 2 and 3 and returns 4.
  entry.ID = counter++;
  for (TypeEntry& child : entry.Children) counter = number_tree(child, counter);
  return counter;
}
