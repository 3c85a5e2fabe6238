#pragma once
// The host of a node: the definition reached by following named-type references from it. A field
// whose type is `pub type Day = u32;` has the alias's own top-level entry (a builtin Number) as its
// host; a field of a builtin type is its own host.

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/attribute.h"
#include "model/type_entry.h"

// The top-level types by NativeName, each name with the positions of its types in list order. The
// list must outlive the lookup and stay unchanged while it is used.
struct TypeLookup {
  const std::vector<TypeEntry>* types = nullptr;
  std::unordered_map<std::string_view, std::vector<std::size_t>> by_name;
};

TypeLookup index_types(const std::vector<TypeEntry>& types);

// The first top-level type that `node` refers to: its NativeName equals the node's Type and, when
// both carry a ForeignSchema, the schemas are equal. Null when none matches.
const TypeEntry* find_referred_type(const TypeLookup& lookup, const TypeEntry& node);

// Follows references until a builtin node, a reference that matches no top-level type, or a
// (ForeignSchema, Type) pair met before: an alias cycle ends where it repeats.
const TypeEntry& resolve_host(const TypeLookup& lookup, const TypeEntry& node);

// The node's own first record of that name, else its host's; records of the types passed on the
// way to the host do not count.
const Attribute* find_record_through_type(const TypeLookup& lookup, const TypeEntry& node, std::string_view name);
