/*
 * Finds constant items of a parsed file and peels wrappers off their initializers. Each strip
 * follows the first element of a wrapper expression until it reaches an expression that is no
 * wrapper, or a wrapper with no elements. A string literal's value is read from its token in the
 * buffer.
 */
#include "protocol/constant_items.h"

#include "syntax/literal.h"

namespace {

bool is_paren(const syntax::Expr& expr) {
  return expr.kind == syntax::ExprKind::Paren || expr.kind == syntax::ExprKind::Group;
}

// Follows the single operand of each wrapper that `strips` accepts.
template <class Strips>
const syntax::Expr& strip_while(const syntax::Expr& expr, Strips strips) {
  // A wrapper without elements ends the walk and is returned as it stands; `&(&x)` under
  // strip_references_and_parens gives `x`.
  const syntax::Expr* e = &expr;
  while (strips(*e) && !e->elems.empty()) e = &e->elems.front();
  return *e;
}

}  // namespace

const syntax::Item* find_constant(const syntax::File& file, std::string_view name, bool statics) {
  for (const syntax::Item& item : file.items) {
    const bool kind_counts =
        item.kind == syntax::ItemKind::Const || (statics && item.kind == syntax::ItemKind::Static);
    // The first match in item order wins, and statics count only when `statics` is set.
    if (kind_counts && item.ident == name) return &item;
  }
  return nullptr;
}

const syntax::Expr& strip_references(const syntax::Expr& expr) {
  return strip_while(expr, [](const syntax::Expr& e) { return e.kind == syntax::ExprKind::Reference; });
}

const syntax::Expr& strip_parens(const syntax::Expr& expr) { return strip_while(expr, is_paren); }

const syntax::Expr& strip_references_and_parens(const syntax::Expr& expr) {
  return strip_while(expr, [](const syntax::Expr& e) { return e.kind == syntax::ExprKind::Reference || is_paren(e); });
}

std::optional<std::string> string_literal_value(const syntax::TokenBuffer& buffer, const syntax::Expr& expr) {
  if (expr.kind != syntax::ExprKind::Lit) return std::nullopt;
  // The expression's literal index selects its token in the buffer; a Lit whose token is not a
  // literal token gives nothing.
  const syntax::Token& token = buffer.tokens[expr.literal];
  if (token.kind != syntax::TokenKind::Literal) return std::nullopt;
  if (token.literal() != syntax::LiteralKind::Str && token.literal() != syntax::LiteralKind::RawStr)
    return std::nullopt;
  return syntax::string_value(buffer, token);
}
