/*
 * Follows a reference entry through an index of the top-level types to the type it names, and
 * looks up records on the entry or on its target. index_types points into the list it is given, so
 * that list must stay alive and unchanged while the index is used. resolve_entry repeats
 * find_referenced_type until it reaches a builtin entry, finds no match or meets a repeated pair.
 * carried_record checks the entry's own attributes before those of the resolved type.
 */
#include "model/resolve_entry.h"

#include <set>
#include <utility>

namespace {

const TypeEntry* find_referenced_type(const TypesByName& types, const TypeEntry& reference) {
  auto named = types.names.find(reference.Type);
  if (named == types.names.end()) return nullptr;
  // The first type whose schema matches wins; an empty schema on either side matches any, and null
  // means no type under that name matches.
  for (const TypeEntry* type : named->second) {
    if (reference.ForeignSchema.empty() || type->ForeignSchema.empty() || type->ForeignSchema == reference.ForeignSchema)
      return type;
  }
  return nullptr;
}

}  // namespace

TypesByName index_types(const std::vector<TypeEntry>& types) {
  TypesByName index;
  // Types that share a name keep their list order, so the earliest in the list is tried first.
  for (const TypeEntry& type : types) index.names[type.NativeName].push_back(&type);
  return index;
}

const TypeEntry& resolve_entry(const TypesByName& types, const TypeEntry& entry) {
  const TypeEntry* current = &entry;
  std::set<std::pair<std::string_view, std::string_view>> followed;
  while (!current->BuiltinType) {
    // A repeated (Type, ForeignSchema) pair ends the loop: with A naming B and B naming A, the
    // pair that A names comes up a second time and the walk stops. The views in the set point into
    // entries that outlive it.
    if (!followed.emplace(current->Type, current->ForeignSchema.get()).second) break;
    const TypeEntry* next = find_referenced_type(types, *current);
    if (next == nullptr) break;
    current = next;
  }
  return *current;
}

const Attribute* carried_record(const TypesByName& types, const TypeEntry& entry, std::string_view name) {
  // The entry's own record wins even when the resolved type also has one.
  if (const Attribute* own = find_attribute(entry.Attributes, name)) return own;
  return find_attribute(resolve_entry(types, entry).Attributes, name);
}

bool carries_record(const TypesByName& types, const TypeEntry& entry, std::string_view name) {
  return carried_record(types, entry, name) != nullptr;
}

bool record_appears(const std::vector<TypeEntry>& roots, std::string_view name) {
  // An explicit stack: inline trees nest as deep as the App's types.
  std::vector<const TypeEntry*> pending;
  // Pops the last entry pushed, so the trees are searched depth first; an empty list of roots
  // returns false.
  for (const TypeEntry& root : roots) pending.push_back(&root);
  while (!pending.empty()) {
    const TypeEntry& entry = *pending.back();
    pending.pop_back();
    if (find_attribute(entry.Attributes, name) != nullptr) return true;
    for (const TypeEntry& child : entry.Children) pending.push_back(&child);
  }
  return false;
}
