#pragma once
// Following a reference to the top-level type it names, and the records an entry carries through
// that reference. A variant written `Status(Reading)` is a reference whose own records are the
// variant's; the records of `Reading` itself stand on the top-level type.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/type_entry.h"

// The top-level types by NativeName, each name's types in their order. It points into the list it
// was built from, which must outlive it and stay unchanged.
struct TypesByName {
  std::unordered_map<std::string_view, std::vector<const TypeEntry*>> names;
};

TypesByName index_types(const std::vector<TypeEntry>& types);

// While the entry is a reference (`BuiltinType` false), the first top-level type whose NativeName
// equals its Type and whose ForeignSchema is empty or the reference's own (any, when the
// reference's is empty). Stops at a builtin entry, when no type matches, or when a
// (Type, ForeignSchema) pair comes up again, so a chain of aliases that leads back to itself ends.
// The result is `entry` itself or one of the indexed types.
const TypeEntry& resolve_entry(const TypesByName& types, const TypeEntry& entry);

// The first record named `name` among the entry's own attributes or, failing that, among those of
// the entry it resolves to; null when neither has one.
const Attribute* carried_record(const TypesByName& types, const TypeEntry& entry, std::string_view name);
bool carries_record(const TypesByName& types, const TypeEntry& entry, std::string_view name);

// Whether any entry of the trees carries a record named `name` among its own attributes. A rule
// whose record appears nowhere has nothing to check, and most schemas use few of the records.
bool record_appears(const std::vector<TypeEntry>& roots, std::string_view name);
