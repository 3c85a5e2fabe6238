#pragma once
// The variants of a protocol union that count as runtime input: the variants with a request role,
// and, through variants without any role whose payload is itself a union (directly, or through a
// wrapper with exactly one member), the variants of nested protocols by the same rules. Responses
// and subscription data flow out and are passed over unless they also carry a request role.

#include <functional>
#include <unordered_set>

#include "base/generation_error.h"
#include "model/schema.h"
#include "model/resolve_entry.h"

// The state of the searches over one schema's protocol unions: the top-level types by name, and
// the unions whose inputs have all been visited without error.
//
// `visit` is a check of the variant alone, so a union met again, along another path or from
// another protocol, would only repeat visits that have passed already, or a traversal that is
// still running above it. Each union is therefore traversed once per schema: a protocol whose
// unions share nested unions (each level naming the next twice) would otherwise take time
// exponential in its depth, and many protocols over one chain of nested unions quadratic time.
// The first failure is the same either way.
struct ProtocolInputSearch {
  TypesByName types;
  std::unordered_set<const TypeEntry*> traversed;
};

// `schema` must outlive the search and stay unchanged while it is used.
ProtocolInputSearch start_protocol_input_search(const Schema& schema);

// Calls `visit` on every runtime-input variant below `entry` (a top-level type with
// "KestrionProtocol") that no earlier call of this search has visited, in order; the first error
// ends the traversal and is returned.
Status visit_protocol_inputs(ProtocolInputSearch& search, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit);

// One protocol on its own, with a search of its own.
Status visit_protocol_inputs(const Schema& schema, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit);
