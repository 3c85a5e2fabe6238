// Types: paths, references, pointers, slices and arrays, tuples, `!`, `_`, function pointers,
// `impl Trait`, `dyn Trait` and 2015's bare trait objects, and macros in type position.
#include "syntax/parser.h"

namespace syntax {
namespace {

Type parse_type_in(Parser& p, bool allow_plus);

// `dyn` is a keyword only where a bound follows; in 2015 code it may still name a type or module
// (`dyn::Thing`).
bool at_dyn_keyword(const Parser& p) {
  if (!p.at_kw(Keyword::Dyn)) return false;
  if (p.at_op("::", 1)) return false;
  const Token& next = p.peek(1);
  if (next.kind == TokenKind::Lifetime) return true;
  if (next.kind == TokenKind::Open) return next.punct() == '(';
  if (next.kind == TokenKind::Punct) return next.punct() == '?';
  return at_path_segment(p, 1) || p.at_kw(Keyword::For, 1);
}

// After `impl` or `dyn`: a `+` list where `+` may continue the type, one bound otherwise
// (`&dyn A + B` is not a type; `&(dyn A + B)` is).
void parse_trait_object_bounds(Parser& p, bool allow_plus) {
  if (!at_bound_start(p)) p.fail_expected("trait bound");
  if (allow_plus) {
    parse_bounds(p);
  } else {
    parse_bound(p);
  }
}

// `(A, B)`, `(A,)`, `()` or `(A)`; a parenthesised bound may go on with `+` (`(Trait) + Send`).
void parse_paren_type(Parser& p, Type& t, bool allow_plus) {
  std::uint32_t outer = p.enter_group();
  ListBuilder<Type> elems = p.start_list<Type>();
  bool trailing_comma = false;
  while (!p.at_end()) {
    elems.push(parse_type(p));
    trailing_comma = p.eat(',');
    if (!trailing_comma) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  t.elems = p.finish(elems);
  p.leave_group(outer);
  t.kind = (t.elems.size() == 1 && !trailing_comma) ? TypeKind::Paren : TypeKind::Tuple;
  if (t.kind == TypeKind::Paren && allow_plus && p.at('+')) {
    p.bump();
    t.kind = TypeKind::TraitObject;
    t.elems = {};
    parse_bounds(p);
  }
}

// `[T]` or `[T; N]`.
void parse_bracket_type(Parser& p, Type& t) {
  std::uint32_t outer = p.enter_group();
  t.elems = p.one(parse_type(p));
  if (p.eat(';')) {
    t.kind = TypeKind::Array;
    bool build = p.build_exprs;
    p.build_exprs = false;
    parse_expr(p);
    p.build_exprs = build;
  } else {
    t.kind = TypeKind::Slice;
  }
  if (!p.at_end()) p.fail_expected(t.kind == TypeKind::Array ? "`]`" : "`;` or `]`");
  p.leave_group(outer);
}

// `for<'a> unsafe extern "C" fn(u8, name: u16, ...) -> u8`, at `unsafe`, `extern` or `fn`.
void parse_fn_pointer(Parser& p, Type& t) {
  t.kind = TypeKind::FnPtr;
  p.eat_kw(Keyword::Unsafe);
  if (p.eat_kw(Keyword::Extern) && p.at_kind(TokenKind::Literal)) p.bump();
  p.expect_kw(Keyword::Fn, "fn");
  if (!p.at_open('(')) p.fail_expected("`(`");
  std::uint32_t outer = p.enter_group();
  while (!p.at_end()) {
    parse_outer_attrs(p);
    if (p.eat_op("...")) {
      p.eat(',');
      break;
    }
    bool named = (p.at_ident() || p.at_kw(Keyword::Underscore)) && p.at(':', 1) && !p.at_op("::", 1);
    if (named) {
      p.bump();
      p.bump();
    }
    if (named && p.eat_op("...")) {
      p.eat(',');
      break;
    }
    parse_type(p);
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  p.leave_group(outer);
  if (p.eat_op("->")) parse_type_no_bounds(p);
}

// A type that starts with a path: a path type, a macro invocation, or a 2015 bare trait object
// (`Box<Error + Send>`).
void parse_path_type(Parser& p, Type& t, bool allow_plus) {
  t.path = parse_path(p, PathStyle::Type);
  if (p.at('!') && p.at_kind(TokenKind::Open, 1)) {
    p.bump();
    skip_macro_body(p);
    t.kind = TypeKind::Macro;
    return;
  }
  t.kind = TypeKind::Path;
  if (allow_plus && p.at('+')) {
    p.bump();
    t.kind = TypeKind::TraitObject;
    parse_bounds(p);
  }
}

Type parse_type_in(Parser& p, bool allow_plus) {
  NestingGuard guard(p);
  Type t;
  std::uint32_t start = p.pos;
  const Token& tok = p.peek();
  switch (tok.kind) {
    case TokenKind::Open:
      if (tok.punct() == '(') {
        parse_paren_type(p, t, allow_plus);
      } else if (tok.punct() == '[') {
        parse_bracket_type(p, t);
      } else {
        p.fail_expected("type");
      }
      break;
    case TokenKind::Punct:
      switch (tok.punct()) {
        case '!':
          t.kind = TypeKind::Never;
          p.bump();
          break;
        case '&':
          t.kind = TypeKind::Reference;
          p.bump();
          if (p.at_kind(TokenKind::Lifetime)) p.bump();
          t.is_mut = p.eat_kw(Keyword::Mut);
          t.elems = p.one(parse_type_no_bounds(p));
          break;
        case '*':
          t.kind = TypeKind::Pointer;
          p.bump();
          if (p.eat_kw(Keyword::Mut)) {
            t.is_mut = true;
          } else if (!p.eat_kw(Keyword::Const)) {
            p.fail_expected("`mut` or `const` keyword");
          }
          t.elems = p.one(parse_type_no_bounds(p));
          break;
        case '<':
          parse_path_type(p, t, allow_plus);
          break;
        case ':':
          if (!p.at_op("::")) p.fail_expected("type");
          parse_path_type(p, t, allow_plus);
          break;
        case '?':
          t.kind = TypeKind::TraitObject;
          parse_trait_object_bounds(p, allow_plus);
          break;
        default:
          p.fail_expected("type");
      }
      break;
    case TokenKind::Lifetime:
      t.kind = TypeKind::TraitObject;
      parse_trait_object_bounds(p, allow_plus);
      break;
    case TokenKind::Ident:
      switch (tok.keyword()) {
        case Keyword::Underscore:
          t.kind = TypeKind::Infer;
          p.bump();
          break;
        case Keyword::Fn:
        case Keyword::Unsafe:
        case Keyword::Extern:
          parse_fn_pointer(p, t);
          break;
        case Keyword::For:
          parse_for_binder(p);
          if (p.at_kw(Keyword::Fn) || p.at_kw(Keyword::Unsafe) || p.at_kw(Keyword::Extern)) {
            parse_fn_pointer(p, t);
          } else {
            // `for<'a> Trait<'a>`, a bare trait object with a higher-ranked bound.
            t.kind = TypeKind::TraitObject;
            parse_path(p, PathStyle::Type);
            if (allow_plus && p.eat('+')) parse_bounds(p);
          }
          break;
        case Keyword::Impl:
          t.kind = TypeKind::ImplTrait;
          p.bump();
          parse_trait_object_bounds(p, allow_plus);
          break;
        default:
          if (at_dyn_keyword(p)) {
            t.kind = TypeKind::TraitObject;
            p.bump();
            parse_trait_object_bounds(p, allow_plus);
          } else if (at_path_segment(p)) {
            parse_path_type(p, t, allow_plus);
          } else {
            p.fail_expected("type");
          }
      }
      break;
    default:
      p.fail_expected("type");
  }
  t.tokens = {start, p.pos};
  return t;
}

}  // namespace

Type parse_type(Parser& p) { return parse_type_in(p, true); }
Type parse_type_no_bounds(Parser& p) { return parse_type_in(p, false); }

}  // namespace syntax
