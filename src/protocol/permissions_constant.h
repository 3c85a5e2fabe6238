#pragma once
// `#[kestrion_permissions(NAME)]` names a constant that lists permission names:
//   const PERMS: &[&str] = &["read", "write"];

#include <string>
#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "syntax/parse.h"

// The string literals of the first `const` item of `source` named `name`, in order. The constant
// must be declared with a string array or slice type and initialised with an array of string
// literals written directly. An empty array gives an empty list; repeated names are kept.
Result<std::vector<std::string>> resolve_permissions_constant(const syntax::ParsedFile& source, std::string_view name);
