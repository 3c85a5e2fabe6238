#pragma once
// Types published by other Kestrion Apps (registered with a "FullyQualifiedName") must name their
// publisher exactly and be exported by it under their own name.

#include "base/generation_error.h"
#include "types/walk_context.h"

Status check_external_schema_types(const WalkContext& context);
