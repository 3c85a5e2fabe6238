#pragma once
// Type exploration: a named user type becomes schema entries. The full definition of a struct,
// enum or type alias goes into the type registry; the caller always receives a reference entry
// (`BuiltinType` false, `Type` naming the registered type, no children).
//
// Definitions are registered before their children are resolved, so a type that refers back to
// itself, directly or through other types, finds its own entry and gets a reference instead of
// recursing.

#include <string_view>

#include "base/generation_error.h"
#include "model/type_entry.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// Looks `path` (a path text) up in the registry, then among the enums, structs and type aliases
// of `source`, then, with `search_foreign`, in the source files of other crates. `name` becomes the
// reference's NativeName.
Result<TypeEntry> explore_type(WalkContext& context, const syntax::ParsedFile& source, std::string_view path,
                               std::string_view name, bool search_foreign);

// A reference to the registered entry `stored`, named `name`, whose `Type` is `type`. It carries
// the stored entry's ForeignSchema and a copy of its "FullyQualifiedName" record, nothing else.
TypeEntry make_reference(const TypeEntry& stored, std::string_view name, std::string_view type);
