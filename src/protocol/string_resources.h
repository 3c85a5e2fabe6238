#pragma once
// String resources of a type: `#[kestrion_string_resources(NAME)]` names a constant of key/text
// pairs that become the type's document strings.

#include "model/generation_error.h"
#include "model/type_entry.h"
#include "syntax/parse.h"

// Reads the constant named by the entry's "StringResources" record from the items of `source`, the
// file that declares the type; an entry without that record is left as it is.
Status load_type_string_resources(const syntax::ParsedFile& source, TypeEntry& entry);
