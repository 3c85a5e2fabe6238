#pragma once
// The continuation of type exploration for a name that the current source file does not define:
// the search through the source files of the project and its dependencies.

#include <string_view>

#include "base/generation_error.h"
#include "model/type_entry.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// `path` is the path text as requested, `key` the same mapped through the re-export map, `name`
// the NativeName of the reference returned.
Result<TypeEntry> explore_foreign(WalkContext& context, const syntax::ParsedFile& source, std::string_view path,
                                  std::string_view key, std::string_view name);
