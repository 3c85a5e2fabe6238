/*
 * Scans an item's attributes for a plain, single-segment `derive(...)` list and reports whether
 * any identifier at the list's top level equals one of the given names.
 */
#include "package/derive_check.h"

#include <algorithm>

bool derives_recognised_name(const syntax::TokenBuffer& buffer, const syntax::List<syntax::Attribute>& attrs,
                             const std::vector<std::string>& names) {
  for (const syntax::Attribute& attr : attrs) {
    if (attr.is_doc_comment || attr.form != syntax::AttrForm::List || attr.path.leading_colon ||
        attr.path.segments.size() != 1 || attr.path.segments[0] != "derive")
      continue;
    // args.begin is the list's opening token, so a derive written with brackets or braces is
    // passed over.
    const syntax::Token& open = buffer.tokens[attr.args.begin];
    if (open.kind != syntax::TokenKind::Open || open.punct() != '(') continue;
    // The bound `i + 1 < args.end` stops before the closing parenthesis. A nested group jumps to
    // its partner closer, and the loop's ++i then steps past it, so identifiers inside the group
    // never match.
    for (std::uint32_t i = attr.args.begin + 1; i + 1 < attr.args.end; ++i) {
      const syntax::Token& token = buffer.tokens[i];
      if (token.kind == syntax::TokenKind::Open) {
        i = token.partner();
        continue;
      }
      if (token.kind != syntax::TokenKind::Ident) continue;
      std::string_view text = buffer.text_of(token);
      if (std::find(names.begin(), names.end(), text) != names.end()) return true;
    }
  }
  return false;
}
