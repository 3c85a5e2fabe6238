/*
 * Indexes the top-level types by NativeName and resolves nodes through references.
 * find_referred_type takes one step, resolve_host repeats it until it stops, and
 * find_record_through_type reads a record from the node or else from its host.
 */
#include "attributes/rules/type_host.h"

#include <set>
#include <utility>

TypeLookup index_types(const std::vector<TypeEntry>& types) {
  TypeLookup lookup;
  lookup.types = &types;
  lookup.by_name.reserve(types.size());
  // Positions stay in list order for each name, so the first match is the earliest type in the
  // list.
  for (std::size_t i = 0; i < types.size(); ++i) lookup.by_name[types[i].NativeName].push_back(i);
  return lookup;
}

const TypeEntry* find_referred_type(const TypeLookup& lookup, const TypeEntry& node) {
  auto it = lookup.by_name.find(node.Type);
  if (it == lookup.by_name.end()) return nullptr;
  for (std::size_t i : it->second) {
    const TypeEntry& candidate = (*lookup.types)[i];
    // An empty ForeignSchema on either side matches any schema.
    if (node.ForeignSchema.empty() || candidate.ForeignSchema.empty() || candidate.ForeignSchema == node.ForeignSchema)
      return &candidate;
  }
  return nullptr;
}

const TypeEntry& resolve_host(const TypeLookup& lookup, const TypeEntry& node) {
  const TypeEntry* current = &node;
  if (current->BuiltinType) return *current;
  // Every step lands on a top-level type, so the walk ends after at most one step per distinct pair.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  while (!current->BuiltinType) {
    // The pair is recorded before each step. In an alias cycle A→B→A the walk stops when A's pair
    // repeats and returns B's entry.
    if (!seen.emplace(current->ForeignSchema, current->Type).second) break;
    const TypeEntry* next = find_referred_type(lookup, *current);
    if (next == nullptr) break;
    current = next;
  }
  return *current;
}

const Attribute* find_record_through_type(const TypeLookup& lookup, const TypeEntry& node, std::string_view name) {
  if (const Attribute* own = find_attribute(node.Attributes, name)) return own;
  const TypeEntry& host = resolve_host(lookup, node);
  // The node is its own host when it is builtin or its first reference matches nothing.
  if (&host == &node) return nullptr;
  return find_attribute(host.Attributes, name);
}
