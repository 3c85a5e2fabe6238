// `use` trees: `a::b`, `a::b as c`, `a::b as _`, `a::*`, `a::{b, c::d, self}`, `::{a, b}`.
#include "syntax/item_parts.h"

namespace syntax {

void parse_use_tree(Parser& p, UseTree& out) {
  NestingGuard guard(p);
  // `*` is tested before any path, so a glob carries no ident; `a::*` reaches here through the
  // recursive call in the Path branch.
  if (p.eat('*')) {
    out.kind = UseTreeKind::Glob;
    return;
  }
  if (p.at_open('{')) {
    out.kind = UseTreeKind::Group;
    std::uint32_t outer = p.enter_group();
    ListBuilder<UseTree> children = p.start_list<UseTree>();
    // The loop ends at the group's close or after a child with no comma after it, so `{a, b,}`
    // stops at the loop test and `{}` gives a Group with no children.
    while (!p.at_end()) {
      p.eat_op("::");  // 2015 allowed `{::a}`
      UseTree child;
      parse_use_tree(p, child);
      children.push(child);
      if (!p.eat(',')) break;
    }
    // If the loop ended on a missing comma, anything other than the group's close is an error.
    if (!p.at_end()) p.fail_expected("`,` or `}`");
    out.children = p.finish(children);
    p.leave_group(outer);
    return;
  }
  if (!at_path_segment(p)) p.fail_expected("identifier");
  out.ident = p.ident_text(p.peek());
  p.bump();
  // `a::b::c` becomes a chain of Path trees with one child each, ending in a Name, Rename, Glob or
  // Group.
  if (p.eat_op("::")) {
    out.kind = UseTreeKind::Path;
    UseTree child;
    parse_use_tree(p, child);
    out.children = p.one(child);
  } else if (p.eat_kw(Keyword::As)) {
    out.kind = UseTreeKind::Rename;
    // The underscore is a keyword, so it is read by its token text rather than through
    // expect_ident.
    if (p.at_kw(Keyword::Underscore)) {
      out.rename = p.text(p.peek());
      p.bump();
    } else {
      out.rename = p.expect_ident();
    }
  } else {
    out.kind = UseTreeKind::Name;
  }
}

}  // namespace syntax
