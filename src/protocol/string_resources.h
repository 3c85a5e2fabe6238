#pragma once
// String resources: `#[kestrion_string_resources(NAME)]` names a constant of key/text pairs.
//   const FAN_STRINGS: &[(&str, &str)] = &[("title", "Fan"), ("speed", "Speed")];
// On a type they become its document strings; on a function they are its document strings and
// the reasons its permissions need.

#include <string>
#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"
#include "syntax/parse.h"

// Reads the constant named by the entry's "StringResources" record from the items of `source`, the
// file that declares the type: the record then holds the sorted keys and `Strings` the pairs. The
// constant must be an array of `(key, text)` tuples of string literals with valid, unique keys. An
// entry without that record is left as it is.
Status load_type_string_resources(const syntax::ParsedFile& source, TypeEntry& entry);

// The pairs of every `const` or `static` item named `name`, in source order, read leniently: what
// does not fit is skipped, a lone string is a key with an empty text, and a later pair replaces the
// text of an earlier key in its place. Never fails; an unknown name gives no pairs.
OrderedStrings collect_function_string_resources(const syntax::ParsedFile& source, std::string_view name);

// The keys in ascending byte order, joined with ",": the Value of a "StringResources" record.
std::string sorted_resource_keys(const OrderedStrings& strings);
