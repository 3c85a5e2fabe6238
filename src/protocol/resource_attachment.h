#pragma once
// Where "Permissions" and "StringResources" records may stand once the schema is complete:
// permissions on endpoint servers, string resources on named top-level types.

#include "model/generation_error.h"
#include "model/schema.h"

// Walks every top-level type tree, then every function parameter tree, in pre-order; the first
// record found out of place fails.
Status check_resource_attachment(const Schema& schema);
