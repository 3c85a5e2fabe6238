#pragma once
// Where "Permissions" and "StringResources" records may stand once the schema is complete:
// permissions on endpoint servers, string resources on named top-level types.

#include "base/generation_error.h"
#include "model/schema.h"

// "kestrion_permissions can only be applied to a function or Endpoint server": also refused while
// a type is decorated, before the schema is complete.
GenerationError permissions_placement_error();

// Walks every top-level type tree, then every function parameter tree, in pre-order; the first
// record found out of place fails.
Status check_resource_attachment(const Schema& schema);
