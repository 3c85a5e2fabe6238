/*
 * Builds a name index over the top-level types and follows reference entries through it to the
 * entry they stand for. Record lookups check the entry itself first, then the entry it resolves
 * to. The index holds pointers into the type vector, so it must be built before resolving and
 * stays valid only while that vector is unchanged.
 */
#include "chart/resolved_entries.h"

#include <set>
#include <utility>

TypeIndex index_top_level_types(const std::vector<TypeEntry>& types) {
  TypeIndex index;
  // Types sharing a name are all kept, in vector order, so find_candidate returns the earliest
  // match.
  for (const TypeEntry& type : types) index.by_name[type.NativeName].push_back(&type);
  return index;
}

namespace {

const TypeEntry* find_candidate(const TypeIndex& index, const TypeEntry& entry) {
  auto found = index.by_name.find(entry.Type);
  if (found == index.by_name.end()) return nullptr;
  for (const TypeEntry* candidate : found->second) {
    // An empty schema on either side matches anything. For example, an entry naming schema "a"
    // accepts a candidate with "a" or with none, but skips one with "b".
    if (entry.ForeignSchema.empty() || candidate->ForeignSchema.empty() ||
        candidate->ForeignSchema == entry.ForeignSchema)
      return candidate;
  }
  return nullptr;
}

}  // namespace

const TypeEntry& resolve_entry(const TypeIndex& index, const TypeEntry& entry) {
  const TypeEntry* current = &entry;
  // Aliases of aliases form chains of any length, and two aliases may name each other: the pairs
  // already followed end the chain instead of looping.
  std::set<std::pair<std::string_view, std::string_view>> followed;
  while (!current->BuiltinType) {
    // The key pairs hold views into the entries themselves, which outlive this loop.
    if (!followed.emplace(current->Type, current->ForeignSchema).second) break;
    const TypeEntry* next = find_candidate(index, *current);
    if (next == nullptr) break;
    current = next;
  }
  return *current;
}

const Attribute* carried_record(const TypeIndex& index, const TypeEntry& entry, std::string_view name) {
  // The entry's own record wins over one on its resolved type.
  if (const Attribute* own = find_attribute(entry.Attributes, name)) return own;
  return find_attribute(resolve_entry(index, entry).Attributes, name);
}

bool carries(const TypeIndex& index, const TypeEntry& entry, std::string_view name) {
  return carried_record(index, entry, name) != nullptr;
}
