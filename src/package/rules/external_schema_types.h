#pragma once
// Types published by other Kestrion Apps (registered with a "FullyQualifiedName" = "package:Type")
// must name their publisher exactly, be registered under their own name, and be exported under
// that name by the publisher's root lib.rs:
//   pub struct Meters { ... }      or      pub use units::Meters;      (not `pub use units::M as Meters;`)

#include "base/generation_error.h"
#include "types/walk_context.h"

Status check_external_schema_types(const WalkContext& context);
