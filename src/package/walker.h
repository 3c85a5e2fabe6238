#pragma once
// The package walker: visits the root file's items, builds every type tree and exported function,
// runs the schema-wide rules in their fixed order and returns the finished schema.

#include <string>

#include "base/generation_error.h"
#include "model/schema.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// The finished schema; its text is not written yet. Nothing in it refers to `file` or `context`,
// so both may be freed before the text is written.
Result<Schema> build_package_schema(WalkContext& context, const syntax::ParsedFile& file);

// Logs the schema text under its heading, "Schema JSON:\n", writing it as it goes.
void log_schema(const Schema& schema);

// Both steps in one. On success, `context.schema_text` holds the schema text that the walk logged
// (for tests, which read it; the program writes the text straight to its outputs).
Result<Schema> walk_package(WalkContext& context, const syntax::ParsedFile& file);
