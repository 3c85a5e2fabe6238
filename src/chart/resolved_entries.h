#pragma once
// Looking through references. A reference entry (`BuiltinType` false) stands for the first
// top-level type whose `NativeName` is its `Type`; an entry that names a foreign schema only
// matches a type of the same schema or of none. An entry "carries" a record when it has it itself
// or, failing that, the entry it resolves to has it.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/attribute.h"
#include "model/type_entry.h"

// The top-level types by `NativeName`, each list in `Types` order. The entries point into the
// schema, which must outlive the index and stay unchanged while it is used.
struct TypeIndex {
  std::unordered_map<std::string_view, std::vector<const TypeEntry*>> by_name;
};

TypeIndex index_top_level_types(const std::vector<TypeEntry>& types);

// The entry reached by following references from `entry`: a builtin entry, an entry whose type has
// no candidate, or the entry at which a (`Type`, `ForeignSchema`) pair would repeat. Never null;
// `entry` itself when it is a builtin.
const TypeEntry& resolve_entry(const TypeIndex& index, const TypeEntry& entry);

// The first record named `name` among the entry's own attributes, else among those of the entry it
// resolves to; null when neither has one.
const Attribute* carried_record(const TypeIndex& index, const TypeEntry& entry, std::string_view name);
bool carries(const TypeIndex& index, const TypeEntry& entry, std::string_view name);
