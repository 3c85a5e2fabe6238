// Paths: `a::b::C`, `::std::vec::Vec<u8>`, `Vec::<u8>::new`, `<T as Trait>::Assoc`, `Fn(u8) -> u8`,
// and the generic arguments between angle brackets.
#include "syntax/parser.h"

namespace syntax {

bool at_path_segment(const Parser& p, std::uint32_t n) {
  if (p.at_ident(n)) return true;
  const Token& t = p.peek(n);
  if (t.kind != TokenKind::Ident) return false;
  switch (t.keyword()) {
    case Keyword::SelfValue:
    case Keyword::SelfType:
    case Keyword::Super:
    case Keyword::Crate:
      return true;
    default:
      return false;
  }
}

bool at_const_arg_start(const Parser& p) {
  if (p.at_kind(TokenKind::Literal) || p.at_open('{')) return true;
  if (p.at_kw(Keyword::True) || p.at_kw(Keyword::False)) return true;
  return p.at('-') && p.at_kind(TokenKind::Literal, 1);
}

// A literal, a negated literal or a block: the const arguments that need no braces around them
// are exactly these (a bare `N` reads as a type and is told apart later, by name resolution).
void parse_const_arg(Parser& p) {
  if (p.at_open('{')) {
    bool build = p.build_exprs;
    p.build_exprs = false;
    parse_block(p);
    p.build_exprs = build;
    return;
  }
  if (p.at('-')) p.bump();
  p.bump();
}

namespace {

// True for a path of one segment without a qualified self and without `::` in front: the name
// of an associated item binding (`Item = u8`, `Item<'a> = &'a u8`, `Item: Clone`).
bool is_binding_name(const Type& t) {
  return t.kind == TypeKind::Path && !t.path.qself && !t.path.leading_colon &&
         t.path.segments.size() == 1 && t.path.segments[0].args_kind != PathArgsKind::Paren;
}

GenericArg parse_generic_arg(Parser& p) {
  GenericArg arg;
  std::uint32_t start = p.pos;
  if (p.at_kind(TokenKind::Lifetime)) {
    arg.kind = GenericArgKind::Lifetime;
    p.bump();
  } else if (at_const_arg_start(p)) {
    arg.kind = GenericArgKind::Const;
    parse_const_arg(p);
  } else {
    Type type = parse_type(p);
    if (is_binding_name(type) && p.at('=') && !p.at_op("==")) {
      p.bump();
      arg.ident = type.path.segments[0].ident;
      if (at_const_arg_start(p)) {
        arg.kind = GenericArgKind::AssocConst;
        parse_const_arg(p);
      } else {
        arg.kind = GenericArgKind::AssocType;
        arg.type = parse_type(p);
      }
    } else if (is_binding_name(type) && p.at(':') && !p.at_op("::")) {
      p.bump();
      arg.kind = GenericArgKind::Constraint;
      arg.ident = type.path.segments[0].ident;
      parse_bounds(p);
    } else {
      arg.kind = GenericArgKind::Type;
      arg.type = std::move(type);
    }
  }
  arg.tokens = {start, p.pos};
  return arg;
}

// `(A, B) -> C` after a segment such as `Fn`.
void parse_paren_args(Parser& p, PathSegment& seg) {
  seg.args_kind = PathArgsKind::Paren;
  std::uint32_t outer = p.enter_group();
  if (!p.at_end()) seg.args.reserve(count_list_items(p));
  while (!p.at_end()) {
    GenericArg arg;
    std::uint32_t start = p.pos;
    arg.type = parse_type(p);
    arg.tokens = {start, p.pos};
    seg.args.push_back(std::move(arg));
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  p.leave_group(outer);
  if (p.eat_op("->")) seg.paren_output = parse_type_no_bounds(p);
}

PathSegment parse_segment(Parser& p, PathStyle style) {
  PathSegment seg;
  std::uint32_t start = p.pos;
  if (!at_path_segment(p)) p.fail_expected("identifier");
  seg.ident = p.ident_text(p.peek());
  p.bump();
  if (style != PathStyle::Mod) {
    bool turbofish = p.at_op("::") && p.at('<', 2);
    // `<=` is an operator, never generic arguments: `x as u64 <= y`.
    if (turbofish || (style == PathStyle::Type && p.at('<') && !p.at_op("<="))) {
      if (turbofish) p.eat_op("::");
      seg.args_kind = PathArgsKind::Angle;
      seg.args = parse_angle_args(p);
    } else if (style == PathStyle::Type && p.at_open('(')) {
      parse_paren_args(p, seg);
    }
  }
  seg.tokens = {start, p.pos};
  return seg;
}

// Capacity hints, so that a list is reserved once instead of growing. Each may count short (the
// list then grows) but never by much too many.

// The segments of the path at `pos` up to the first generic arguments.
std::size_t count_plain_segments(const Parser& p) {
  std::size_t n = 1;
  for (std::uint32_t k = 1; p.at_op("::", k) && at_path_segment(p, k + 2); k += 3) ++n;
  return n;
}

// The arguments between the `<` at `pos` and its `>`: the commas outside nested brackets, plus one.
std::size_t count_angle_args(const Parser& p) {
  std::size_t n = 1;
  std::uint32_t depth = 0;
  for (std::uint32_t i = p.pos + 1; i < p.end; ++i) {
    const Token& t = p.toks[i];
    if (t.kind == TokenKind::Open) {
      i = t.partner();
    } else if (t.kind == TokenKind::Punct) {
      char c = t.punct();
      if (c == '-' && t.joint() && p.toks[i + 1].kind == TokenKind::Punct && p.toks[i + 1].punct() == '>') {
        ++i;  // `->`
      } else if (c == '<') {
        ++depth;
      } else if (c == '>') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        ++n;
      } else if (c == ';') {
        break;
      }
    }
  }
  return n;
}

}  // namespace

std::vector<GenericArg> parse_angle_args(Parser& p) {
  NestingGuard guard(p);
  std::vector<GenericArg> args;
  if (p.at('<')) args.reserve(count_angle_args(p));
  p.expect('<');
  while (!p.at('>')) {
    args.push_back(parse_generic_arg(p));
    if (!p.eat(',')) break;
  }
  if (!p.at('>')) p.fail_expected("`,` or `>`");
  p.bump();
  return args;
}

Path parse_path(Parser& p, PathStyle style) {
  NestingGuard guard(p);
  Path path;
  std::uint32_t start = p.pos;
  if (p.at('<')) {
    // `<T>::X` or `<T as Trait>::X`: the trait's segments come first, then the rest.
    p.bump();
    path.qself = parse_type(p);
    if (p.eat_kw(Keyword::As)) {
      Path trait = parse_path(p, PathStyle::Type);
      path.leading_colon = trait.leading_colon;
      path.segments = std::move(trait.segments);
    }
    p.expect('>');
    p.expect_op("::");
  } else if (p.eat_op("::")) {
    path.leading_colon = true;
  }
  path.segments.reserve(path.segments.size() + count_plain_segments(p));
  path.segments.push_back(parse_segment(p, style));
  // A `::` that is not followed by a segment (`a::{b, c}`, `a::*`) belongs to the caller.
  while (p.at_op("::") && at_path_segment(p, 2)) {
    p.eat_op("::");
    path.segments.push_back(parse_segment(p, style));
  }
  path.tokens = {start, p.pos};
  return path;
}

SimplePath parse_simple_path(Parser& p) {
  SimplePath path;
  std::uint32_t start = p.pos;
  if (p.eat_op("::")) path.leading_colon = true;
  path.segments.reserve(count_plain_segments(p));
  // Nothing but a segment may follow a `::` here: `#[a::]` is an unfinished path.
  while (true) {
    if (!at_path_segment(p)) p.fail_expected("identifier");
    path.segments.push_back(p.ident_text(p.peek()));
    p.bump();
    if (!p.eat_op("::")) break;
  }
  path.tokens = {start, p.pos};
  return path;
}

}  // namespace syntax
