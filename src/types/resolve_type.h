#pragma once
// Type resolution: one written Rust type (a field's, a tuple variant's, an alias target's or a
// parameter's) becomes one schema entry, decorated with the doc texts and Kestrion attributes of
// the place where it is written.
//
//   u8, String, KestrionDevice, ...   the built-in table
//   Vec<u8>                           "Bytes"
//   Vec<T>                            "List" with T as its one child
//   Option<T>, Box<T>                 T's entry ("Nullable" = "true" for Option)
//   anything else                     a reference from `explore_type`

#include <string_view>

#include "attributes/source_attribute.h"
#include "base/generation_error.h"
#include "model/type_entry.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// `source` is the file in which the type is written; `name` becomes the entry's NativeName (empty
// for a list element); `attributes` are those written on the field, variant, alias or parameter.
Result<TypeEntry> resolve_type(WalkContext& context, const syntax::ParsedFile& source, const syntax::Type& type,
                               std::string_view name, const SourceAttributes& attributes);
