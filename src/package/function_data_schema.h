#pragma once
// The data schema type of a function: the union whose variants the function stores.
//   #[kestrion_data_schema(Readings)]
//   pub fn log(value: u8) {}

#include "model/exported_function.h"
#include "base/generation_error.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// Explores the type that the function's first "FunctionDataSchema" record names, which must be a
// registered "Union"; the record then holds the explored type's name and every registered entry of
// that name carries "KestrionData" = "true" once. A function without the record passes.
Status resolve_function_data_schema(WalkContext& context, const syntax::ParsedFile& root, ExportedFunction& function);
