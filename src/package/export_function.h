#pragma once
// The exported-function reader: one function item of the root file becomes an `ExportedFunction`
// when it is `pub` and not marked `#[kestrion_ignored]`:
//   /// Set speed
//   pub fn set_speed(fan: Fan, speed: u8) {}

#include <optional>

#include "model/exported_function.h"
#include "base/generation_error.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// Logs "Function: {}" for every function; nothing when the function is not exported.
Result<std::optional<ExportedFunction>> export_function(WalkContext& context, const syntax::ParsedFile& file,
                                                        const syntax::Item& item);
