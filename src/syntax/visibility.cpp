// Visibility: `pub`, `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in a::b)`, 2015's `crate`.
#include "syntax/parser.h"

namespace syntax {
namespace {

// `pub(` opens a restriction only for `crate`, `self` or `super` alone, or for `in path`: in a
// tuple struct `pub (A, B)` is `pub` followed by a tuple type.
bool at_restriction(const Parser& p) {
  if (!p.at_open('(')) return false;
  if (p.at_kw(Keyword::In, 1)) return true;
  bool scope = p.at_kw(Keyword::Crate, 1) || p.at_kw(Keyword::SelfValue, 1) || p.at_kw(Keyword::Super, 1);
  return scope && p.at_kind(TokenKind::Close, 2);
}

}  // namespace

Visibility parse_visibility(Parser& p) {
  Visibility vis;
  std::uint32_t start = p.pos;
  if (p.at_kw(Keyword::Crate) && !p.at_op("::", 1)) {
    vis.kind = VisKind::Crate;
    p.bump();
  } else if (p.eat_kw(Keyword::Pub)) {
    vis.kind = VisKind::Public;
    if (at_restriction(p)) {
      vis.kind = VisKind::Restricted;
      std::uint32_t outer = p.enter_group();
      if (p.eat_kw(Keyword::In)) {
        parse_path(p, PathStyle::Mod);
      } else {
        p.bump();
      }
      p.leave_group(outer);
    }
  }
  vis.tokens = {start, p.pos};
  return vis;
}

}  // namespace syntax
