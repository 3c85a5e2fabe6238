// Patterns: literals (a leading `-` included), ranges (`a..=b`, `a..b`, `a..`, `..=b`, and 2015's
// `a...b`), bindings with `ref`, `mut` and `@`, `_`, the rest `..`, tuples, slices, structs,
// tuple structs, paths, references, macros, parenthesised patterns and `|` alternatives.
// Nothing here allocates: a pattern keeps its kind, its binding and its tokens.
#include "syntax/expressions.h"

namespace syntax {
namespace {

Pattern parse_pat(Parser& p, bool allow_range);

// A range operator after a range's start. Where a range is not allowed (the operand of `&`),
// 2015's `...` still is: `&0...9` is unambiguous, `&0..=9` is not.
bool at_range_op(const Parser& p, bool allow_range) { return allow_range ? p.at_op("..") : p.at_op("..."); }

// A range's bound: a literal, a negated literal or a path (`i32::MIN`, `<T>::C`).
bool at_range_bound(const Parser& p) {
  return p.at_kind(TokenKind::Literal) || (p.at('-') && p.at_kind(TokenKind::Literal, 1)) ||
         at_expr_path_start(p);
}

void parse_range_bound(Parser& p) {
  if (p.at_kind(TokenKind::Literal)) {
    p.bump();
  } else if (p.at('-')) {
    p.pos += 2;
  } else {
    skip_expr_path(p);
  }
}

// At `..=`, `...` or `..` after a range's start, or at the start of `..=b` and `..b`.
void parse_range_rest(Parser& p) {
  if (p.eat_op("..=") || p.eat_op("...")) {
    if (!at_range_bound(p)) p.fail("inclusive range with no end");
    parse_range_bound(p);
    return;
  }
  p.eat_op("..");
  if (at_range_bound(p)) parse_range_bound(p);
}

// A single `..`: the rest of a tuple, slice or tuple struct.
bool is_rest(const Parser& p, const Pattern& pat) {
  return pat.tokens.end == pat.tokens.begin + 2 && p.toks[pat.tokens.begin].kind == TokenKind::Punct &&
         p.toks[pat.tokens.begin].punct() == '.';
}

// The elements of `(...)` or `[...]` at `pos`; returns how many, and whether a comma came last.
std::uint32_t parse_pattern_list(Parser& p, const char* expected, bool& trailing_comma, bool& only_rest) {
  std::uint32_t outer = p.enter_group();
  std::uint32_t count = 0;
  trailing_comma = false;
  only_rest = false;
  while (!p.at_end()) {
    Pattern elem = parse_pattern(p);
    only_rest = count == 0 && is_rest(p, elem);
    ++count;
    trailing_comma = p.eat(',');
    if (!trailing_comma) break;
  }
  if (!p.at_end()) p.fail_expected(expected);
  p.leave_group(outer);
  return count;
}

// `{ a, b: P, 0: P, ref mut c, #[attr] d, .. }` at the brace.
void parse_field_patterns(Parser& p) {
  std::uint32_t outer = p.enter_group();
  while (!p.at_end()) {
    skip_outer_attrs(p);
    if (p.eat_op("..")) {
      if (!p.at_end()) p.fail_expected("`}`");
      break;
    }
    bool named = (p.at_ident() || (p.at_kind(TokenKind::Literal) && p.peek().literal() == LiteralKind::Integer)) &&
                 p.at(':', 1) && !p.at_op("::", 1);
    if (named) {
      p.pos += 2;
      parse_pattern(p);
    } else {
      p.eat_kw(Keyword::Ref);
      p.eat_kw(Keyword::Mut);
      p.expect_ident();
    }
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `}`");
  p.leave_group(outer);
}

// `ref mut x @ P`, `mut x`, `x`.
void parse_binding(Parser& p, Pattern& pat) {
  pat.kind = PatKind::Ident;
  pat.by_ref = p.eat_kw(Keyword::Ref);
  pat.is_mut = p.eat_kw(Keyword::Mut);
  pat.ident = p.expect_ident();
  if (p.eat('@')) parse_pat(p, true);
}

// A name alone is a binding; followed by `(`, `{`, `::`, `!` or a range operator it starts a path.
bool at_binding(const Parser& p) {
  if (!p.at_ident()) return false;
  if (p.at_kind(TokenKind::Open, 1)) return p.peek(1).punct() == '[';
  return !p.at_op("::", 1) && !p.at('!', 1) && !p.at_op("..", 1);
}

// A pattern that starts with a path: a path, a tuple struct, a struct, a macro or a range.
void parse_path_pattern(Parser& p, Pattern& pat, bool allow_range) {
  skip_expr_path(p);
  if (p.at('!') && p.at_kind(TokenKind::Open, 1)) {
    p.bump();
    skip_macro_body(p);
    pat.kind = PatKind::Other;
  } else if (p.at_open('(')) {
    bool trailing_comma = false;
    bool only_rest = false;
    parse_pattern_list(p, "`,` or `)`", trailing_comma, only_rest);
    pat.kind = PatKind::TupleStruct;
  } else if (p.at_open('{')) {
    parse_field_patterns(p);
    pat.kind = PatKind::Struct;
  } else if (at_range_op(p, allow_range)) {
    parse_range_rest(p);
    pat.kind = PatKind::Other;
  } else {
    pat.kind = PatKind::Path;
  }
}

void parse_punct_pattern(Parser& p, Pattern& pat, bool allow_range) {
  switch (p.peek().punct()) {
    case '&':
      // `&P`, `&mut P`, `&&P`; the operand may not be a range (`&(0..=9)` needs the parentheses).
      pat.kind = PatKind::Reference;
      p.pos += p.at_op("&&") ? 2 : 1;
      p.eat_kw(Keyword::Mut);
      parse_pat(p, false);
      return;
    case '-':
      p.bump();
      if (!p.at_kind(TokenKind::Literal)) p.fail_expected("literal");
      p.bump();
      if (at_range_op(p, allow_range)) parse_range_rest(p);
      return;
    case '.':
      // `..` alone is the rest pattern; `..=b` and `..b` are ranges.
      if (!p.at_op("..")) break;
      if (p.at_op("..=") || p.at_op("...")) {
        p.pos += 3;
        if (!at_range_bound(p)) p.fail("inclusive range with no end");
        parse_range_bound(p);
        return;
      }
      p.eat_op("..");
      if (at_range_bound(p)) parse_range_bound(p);
      return;
    case '<':
      parse_path_pattern(p, pat, allow_range);
      return;
    case ':':
      if (!p.at_op("::")) break;
      parse_path_pattern(p, pat, allow_range);
      return;
    default:
      break;
  }
  p.fail_expected("pattern");
}

Pattern parse_pat(Parser& p, bool allow_range) {
  NestingGuard guard(p);
  Pattern pat;
  std::uint32_t start = p.pos;
  const Token& t = p.peek();
  switch (t.kind) {
    case TokenKind::Literal:
      p.bump();
      if (at_range_op(p, allow_range)) parse_range_rest(p);
      break;
    case TokenKind::Punct:
      parse_punct_pattern(p, pat, allow_range);
      break;
    case TokenKind::Open: {
      bool trailing_comma = false;
      bool only_rest = false;
      if (t.punct() == '(') {
        std::uint32_t count = parse_pattern_list(p, "`,` or `)`", trailing_comma, only_rest);
        bool paren = count == 1 && !trailing_comma && !only_rest;
        pat.kind = paren ? PatKind::Other : PatKind::Tuple;
      } else if (t.punct() == '[') {
        parse_pattern_list(p, "`,` or `]`", trailing_comma, only_rest);
      } else {
        p.fail_expected("pattern");
      }
      break;
    }
    case TokenKind::Ident:
      if (t.keyword() == Keyword::Underscore) {
        pat.kind = PatKind::Wild;
        p.bump();
      } else if (t.keyword() == Keyword::True || t.keyword() == Keyword::False) {
        p.bump();
      } else if (t.keyword() == Keyword::Ref || t.keyword() == Keyword::Mut || at_binding(p)) {
        parse_binding(p, pat);
      } else if (at_path_segment(p)) {
        parse_path_pattern(p, pat, allow_range);
      } else {
        p.fail_expected("pattern");
      }
      break;
    default:
      p.fail_expected("pattern");
  }
  pat.tokens = {start, p.pos};
  return pat;
}

}  // namespace

Pattern parse_pattern(Parser& p) {
  std::uint32_t start = p.pos;
  bool leading = p.eat('|');
  Pattern pat = parse_pat(p, true);
  if (!p.at('|')) {
    if (leading) pat.tokens.begin = start;
    return pat;
  }
  while (p.eat('|')) parse_pat(p, true);
  Pattern alternatives;
  alternatives.tokens = {start, p.pos};
  return alternatives;
}

Pattern parse_pattern_no_alt(Parser& p) { return parse_pat(p, true); }

}  // namespace syntax
