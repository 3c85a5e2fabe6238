#pragma once
// The package walker: visits the root file's items, builds every type tree and exported function,
// runs the schema-wide rules in their fixed order and returns the finished schema.

#include "base/generation_error.h"
#include "model/schema.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// On success, `context.schema_text` holds the schema text that the walk logged.
Result<Schema> walk_package(WalkContext& context, const syntax::ParsedFile& file);
