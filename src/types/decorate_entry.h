#pragma once
// The decoration of a resolved entry with the doc texts and attributes of the place where its type
// is written, and the checks that depend on the resolved kind.

#include "attributes/source_attribute.h"
#include "base/generation_error.h"
#include "model/type_entry.h"
#include "types/walk_context.h"
#include "syntax/parse.h"

// Built-ins, wrapped types and references: doc texts (the part after a separator describes a
// list's element), attribute records, endpoint-server permissions, the size rule, the
// per-attribute rules, number defaults and protocol unions.
Status decorate_entry(WalkContext& context, const syntax::ParsedFile& source, TypeEntry& entry,
                      const SourceAttributes& attributes);

// A list or byte list built from `Vec`: the same without permissions, number defaults or the
// element's texts; every device-type record fails, naming `entry.Type`.
Status decorate_list(WalkContext& context, const syntax::ParsedFile& source, TypeEntry& entry,
                     const SourceAttributes& attributes);

// "NumberType" and the bounds and step of the Rust number type, where the entry has none of its own.
void apply_number_defaults(TypeEntry& entry);
