/*
 * Reads the permission names of a constant. The item is looked up among `const` items only. Its
 * declared type must be an array or slice of `&str` once references and parentheses are peeled.
 * Its initializer, stripped the same way, must be an array literal of plain or raw string
 * literals. The checks run in that order, and the first to fail gives the error.
 */
#include "protocol/permissions_constant.h"

#include "protocol/constant_items.h"

namespace {

bool is_paren(const syntax::Type& type) {
  return type.kind == syntax::TypeKind::Paren || type.kind == syntax::TypeKind::Group;
}

const syntax::Type& strip_parens(const syntax::Type& type) {
  const syntax::Type* t = &type;
  while (is_paren(*t) && !t->elems.empty()) t = &t->elems.front();
  return *t;
}

const syntax::Type& strip_references_and_parens(const syntax::Type& type) {
  const syntax::Type* t = &type;
  while ((t->kind == syntax::TypeKind::Reference || is_paren(*t)) && !t->elems.empty()) t = &t->elems.front();
  return *t;
}

// `&str` with any lifetime, each part possibly in parentheses.
bool is_str_reference(const syntax::Type& element) {
  const syntax::Type& reference = strip_parens(element);
  if (reference.kind != syntax::TypeKind::Reference || reference.elems.empty()) return false;
  // The referenced type must be the bare one-segment path `str` with no generic arguments or
  // qualified self, so `&std::str` fails.
  const syntax::Type& target = strip_parens(reference.elems.front());
  return target.kind == syntax::TypeKind::Path && !target.path.qself && target.path.segments.size() == 1 &&
         target.path.segments[0].ident == "str" && target.path.segments[0].args_kind == syntax::PathArgsKind::None;
}

// `&[&str]`, `[&str; 3]`, `&'static [&'static str]`.
bool has_string_array_type(const syntax::Type& declared) {
  // References around the container are peeled, so `[&str; 3]` and `&'static [&'static str]` both
  // reach the array or slice; only its element type is examined.
  const syntax::Type& container = strip_references_and_parens(declared);
  if (container.kind != syntax::TypeKind::Array && container.kind != syntax::TypeKind::Slice) return false;
  return !container.elems.empty() && is_str_reference(container.elems.front());
}

}  // namespace

Result<std::vector<std::string>> resolve_permissions_constant(const syntax::ParsedFile& source, std::string_view name) {
  const std::string quoted = "'" + std::string(name) + "'";
  const syntax::Item* constant = find_constant(source.file, name, false);
  if (constant == nullptr) return make_error("Permissions constant " + quoted + " was not found");
  if (!constant->type || !has_string_array_type(*constant->type))
    return make_error("Permissions constant " + quoted + " must have a string array type");
  // A constant without an initializer gets the same error as one with no array literal.
  const syntax::Expr* array = constant->expr ? &strip_references_and_parens(*constant->expr) : nullptr;
  if (array == nullptr || array->kind != syntax::ExprKind::Array)
    return make_error("Permissions constant " + quoted + " must be initialized with a string array literal");

  std::vector<std::string> names;
  names.reserve(array->elems.size());
  for (const syntax::Expr& element : array->elems) {
    // Elements are not stripped, so `("read")` or `&"read"` is rejected.
    std::optional<std::string> value = string_literal_value(source.buffer, element);
    if (!value) return make_error("Permissions constant " + quoted + " must contain only string literals");
    names.push_back(std::move(*value));
  }
  return names;
}
