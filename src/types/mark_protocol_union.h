#pragma once
// The enum that an endpoint names with `kestrion_endpoint_schema` ("ProtocolSchema") becomes a
// protocol union: its registered definitions get "KestrionProtocol" = "true". Marking explores the
// named type, so it belongs to type resolution.
//
//   #[kestrion_endpoint_schema(crate::proto::Commands)] pub control: KestrionEndpoint,

#include <string_view>

#include "base/generation_error.h"
#include "syntax/parse.h"
#include "types/walk_context.h"

// Explores `name` (a type name or path, as the record holds it; its white space is not part of the
// path) from `source`, searching other crates too, and marks every registered type of the explored
// type's name that was published by the same package ("FullyQualifiedName"), or by none when the
// explored type has no such record. A name that matches no registered type marks nothing.
Status mark_protocol_union(WalkContext& context, const syntax::ParsedFile& source, std::string_view name);
