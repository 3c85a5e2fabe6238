#pragma once
// The variants of a protocol union that count as runtime input: the variants with a request role,
// and, through variants without any role whose payload is itself a union (directly, or through a
// wrapper with exactly one member), the variants of nested protocols by the same rules. Responses
// and subscription data flow out and are passed over unless they also carry a request role.

#include <functional>

#include "base/generation_error.h"
#include "model/schema.h"

// Calls `visit` on every runtime-input variant below `entry` (a top-level type with
// "KestrionProtocol"), in order; the first error ends the traversal and is returned.
//
// Each union is traversed at most once per call. `visit` is a check of the variant alone, so a
// union met again along another path would repeat visits that have passed already, or a
// traversal that is still running above it; traversing it once keeps a protocol whose unions
// share nested unions (each level naming the next twice) from taking time exponential in its
// depth, and reports the same first failure.
Status visit_protocol_inputs(const Schema& schema, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit);
