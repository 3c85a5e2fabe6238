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
      arg.type = type;
    }
  }
  arg.tokens = {start, p.pos};
  return arg;
}

// `(A, B) -> C` after a segment such as `Fn`.
void parse_paren_args(Parser& p, PathSegment& seg) {
  seg.args_kind = PathArgsKind::Paren;
  std::uint32_t outer = p.enter_group();
  ListBuilder<GenericArg> args = p.start_list<GenericArg>();
  while (!p.at_end()) {
    GenericArg arg;
    std::uint32_t start = p.pos;
    arg.type = parse_type(p);
    arg.tokens = {start, p.pos};
    args.push(arg);
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  seg.args = p.finish(args);
  p.leave_group(outer);
  if (p.eat_op("->")) parse_type_no_bounds(p);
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

}  // namespace

List<GenericArg> parse_angle_args(Parser& p) {
  NestingGuard guard(p);
  p.expect('<');
  ListBuilder<GenericArg> args = p.start_list<GenericArg>();
  while (!p.at('>')) {
    args.push(parse_generic_arg(p));
    if (!p.eat(',')) break;
  }
  if (!p.at('>')) p.fail_expected("`,` or `>`");
  p.bump();
  return p.finish(args);
}

Path parse_path(Parser& p, PathStyle style) {
  NestingGuard guard(p);
  Path path;
  std::uint32_t start = p.pos;
  List<PathSegment> trait_segments;
  if (p.at('<')) {
    // `<T>::X` or `<T as Trait>::X`: the trait's segments come first, then the rest.
    p.bump();
    path.qself = p.box(parse_type(p));
    if (p.eat_kw(Keyword::As)) {
      Path trait = parse_path(p, PathStyle::Type);
      path.leading_colon = trait.leading_colon;
      trait_segments = trait.segments;
    }
    p.expect('>');
    p.expect_op("::");
  } else if (p.eat_op("::")) {
    path.leading_colon = true;
  }
  ListBuilder<PathSegment> segments = p.start_list<PathSegment>();
  for (const PathSegment& seg : trait_segments) segments.push(seg);
  segments.push(parse_segment(p, style));
  // A `::` that is not followed by a segment (`a::{b, c}`, `a::*`) belongs to the caller.
  while (p.at_op("::") && at_path_segment(p, 2)) {
    p.eat_op("::");
    segments.push(parse_segment(p, style));
  }
  path.segments = p.finish(segments);
  path.tokens = {start, p.pos};
  return path;
}

SimplePath parse_simple_path(Parser& p) {
  SimplePath path;
  std::uint32_t start = p.pos;
  if (p.eat_op("::")) path.leading_colon = true;
  ListBuilder<std::string_view> segments = p.start_list<std::string_view>();
  // Nothing but a segment may follow a `::` here: `#[a::]` is an unfinished path.
  while (true) {
    if (!at_path_segment(p)) p.fail_expected("identifier");
    segments.push(p.ident_text(p.peek()));
    p.bump();
    if (!p.eat_op("::")) break;
  }
  path.segments = p.finish(segments);
  path.tokens = {start, p.pos};
  return path;
}

}  // namespace syntax
