#pragma once
// Protocol unions: the enum that an endpoint names with `kestrion_endpoint_schema` becomes a
// protocol union, and the variants of every data-carrying enum must name follow-up messages and
// cacheable requests consistently.

#include <string_view>
#include <vector>

#include "model/generation_error.h"
#include "model/type_entry.h"
#include "package/walk_context.h"
#include "syntax/parse.h"

// Marks the registered types that `name` (a type name or path, looked up from `source`) explores
// to with "KestrionProtocol" = "true".
Status mark_protocol_union(WalkContext& context, const syntax::ParsedFile& source, std::string_view name);

// The rules between the variants of the union `union_name`: cacheable messages are requests, and
// every follow-up message a variant names is a variant of the right role.
Status check_union_variants(std::string_view union_name, const std::vector<TypeEntry>& variants);
