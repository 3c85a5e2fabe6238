#pragma once
// Every schema type must be reachable from the root file under its own declaration name: declared
// there as a public struct, enum or type alias, or re-exported by a `pub use` that keeps its name.

#include "base/generation_error.h"
#include "syntax/parse.h"
#include "types/walk_context.h"

// Reads the registry keys the walk left behind (`registered_names`) and the re-export map.
Status check_exported_names(const WalkContext& context, const syntax::ParsedFile& file);
