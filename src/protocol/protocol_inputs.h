#pragma once
// The variants of a protocol union that count as runtime input: requests, and the variants of
// nested protocol unions.

#include <functional>

#include "base/generation_error.h"
#include "model/schema.h"

// Calls `visit` on every runtime-input variant below `entry`; the first error ends the traversal.
Status visit_protocol_inputs(const Schema& schema, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit);
