#pragma once
// Every schema type must be reachable from the root file under its own declaration name.

#include "base/generation_error.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

Status check_exported_names(const WalkContext& context, const syntax::ParsedFile& file);
