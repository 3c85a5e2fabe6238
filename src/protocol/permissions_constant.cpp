#include "protocol/permissions_constant.h"

#include "syntax/literal.h"

namespace {

const syntax::Type& strip_parens(const syntax::Type& type) {
  const syntax::Type* t = &type;
  while ((t->kind == syntax::TypeKind::Paren || t->kind == syntax::TypeKind::Group) && !t->elems.empty())
    t = &t->elems.front();
  return *t;
}

const syntax::Type& strip_references(const syntax::Type& type) {
  const syntax::Type* t = &type;
  while ((t->kind == syntax::TypeKind::Reference || t->kind == syntax::TypeKind::Paren ||
          t->kind == syntax::TypeKind::Group) &&
         !t->elems.empty())
    t = &t->elems.front();
  return *t;
}

const syntax::Expr& strip_references(const syntax::Expr& expr) {
  const syntax::Expr* e = &expr;
  while ((e->kind == syntax::ExprKind::Reference || e->kind == syntax::ExprKind::Paren ||
          e->kind == syntax::ExprKind::Group) &&
         !e->elems.empty())
    e = &e->elems.front();
  return *e;
}

// `&str` with any lifetime, possibly in parentheses.
bool is_str_reference(const syntax::Type& element) {
  const syntax::Type& reference = strip_parens(element);
  if (reference.kind != syntax::TypeKind::Reference || reference.elems.empty()) return false;
  const syntax::Type& target = strip_parens(reference.elems.front());
  return target.kind == syntax::TypeKind::Path && target.path.qself.empty() && target.path.segments.size() == 1 &&
         target.path.segments[0].ident == "str" && target.path.segments[0].args_kind == syntax::PathArgsKind::None;
}

bool has_string_array_type(const syntax::Type& declared) {
  const syntax::Type& container = strip_references(declared);
  if (container.kind != syntax::TypeKind::Array && container.kind != syntax::TypeKind::Slice) return false;
  return !container.elems.empty() && is_str_reference(container.elems.front());
}

bool is_string_literal(const syntax::TokenBuffer& buffer, const syntax::Expr& expr) {
  if (expr.kind != syntax::ExprKind::Lit) return false;
  const syntax::Token& token = buffer.tokens[expr.literal];
  return token.kind == syntax::TokenKind::Literal &&
         (token.literal() == syntax::LiteralKind::Str || token.literal() == syntax::LiteralKind::RawStr);
}

}  // namespace

Result<std::vector<std::string>> resolve_permissions_constant(const syntax::ParsedFile& source, std::string_view name) {
  const std::string quoted = "'" + std::string(name) + "'";
  const syntax::Item* constant = nullptr;
  for (const syntax::Item& item : source.file.items) {
    if (item.kind == syntax::ItemKind::Const && item.ident == name) {
      constant = &item;
      break;
    }
  }
  if (constant == nullptr) return make_error("Permissions constant " + quoted + " was not found");
  if (!constant->type || !has_string_array_type(*constant->type))
    return make_error("Permissions constant " + quoted + " must have a string array type");
  if (!constant->expr || strip_references(*constant->expr).kind != syntax::ExprKind::Array)
    return make_error("Permissions constant " + quoted + " must be initialized with a string array literal");

  std::vector<std::string> names;
  for (const syntax::Expr& element : strip_references(*constant->expr).elems) {
    if (!is_string_literal(source.buffer, element))
      return make_error("Permissions constant " + quoted + " must contain only string literals");
    names.push_back(syntax::string_value(source.buffer, source.buffer.tokens[element.literal]));
  }
  return names;
}
