#pragma once
// Package-level settings, read from the root file's inner attributes and `//!` lines:
//   #![no_std]
//   //! #[kestrion_types_only]
//   //! #[kestrion_default_locale("de-CH")]

#include <string_view>

#include "model/attribute.h"
#include "base/generation_error.h"
#include "syntax/parse.h"

// The package attributes, in this order: "no_std" (when the file is `no_std`), "DefaultLocale"
// ("en" unless a directive names another), "TypesOnly" (when the directive is given).
Result<AttributeList> read_package_directives(const syntax::ParsedFile& file);

// 1 to 128 ASCII letters and digits, where a single "-" or "_" may join two runs of them.
bool is_valid_locale(std::string_view locale);
