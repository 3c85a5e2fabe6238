#pragma once
// Constants that an attribute names by identifier instead of carrying values itself, and the
// literal forms read from their initializers:
//   const PERMS: &[&str] = &["read", "write"];
//   static STRINGS: &[(&str, &str)] = &[("title", "Title")];

#include <optional>
#include <string>
#include <string_view>

#include "syntax/parse.h"

// The first top-level `const` item named `name` (and, with `statics`, `static` item), in source
// order; null when there is none.
const syntax::Item* find_constant(const syntax::File& file, std::string_view name, bool statics);

// `expr` without any number of `&` references around it (parentheses stay).
const syntax::Expr& strip_references(const syntax::Expr& expr);
// `expr` without any number of parentheses and invisible groups around it (references stay).
const syntax::Expr& strip_parens(const syntax::Expr& expr);
// `expr` without any number of references, parentheses and invisible groups around it.
const syntax::Expr& strip_references_and_parens(const syntax::Expr& expr);

// The value of a plain or raw string literal written as `expr` itself, after escape processing;
// nothing for any other expression (byte and C strings included).
std::optional<std::string> string_literal_value(const syntax::TokenBuffer& buffer, const syntax::Expr& expr);
