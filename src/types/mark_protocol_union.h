#pragma once
// The enum that an endpoint names with `kestrion_endpoint_schema` becomes a protocol union. Marking
// explores the named type, so it belongs to type resolution.

#include <string_view>

#include "base/generation_error.h"
#include "syntax/parse.h"
#include "types/walk_context.h"

// Marks the registered types that `name` (a type name or path, looked up from `source`) explores
// to with "KestrionProtocol" = "true".
Status mark_protocol_union(WalkContext& context, const syntax::ParsedFile& source, std::string_view name);
