// Expressions by precedence: assignment, ranges, binary operators and casts, unary operators and
// the postfix chain (`?`, `.await`, fields, method calls, calls, indexing). The operands at the
// bottom are in expressions_primary.cpp.
#include "syntax/expressions.h"

namespace syntax {
namespace {

// Binding strength of the binary operators, loosest first; 0 is "no binary operator here".
// Assignment and ranges are looser still; `parse_expr_with` and `parse_range` read them.
enum Precedence : int {
  kPrecNone = 0,
  kPrecOr = 3,       // `||`
  kPrecAnd,          // `&&`
  kPrecCompare,      // `==` `!=` `<` `>` `<=` `>=`
  kPrecBitOr,        // `|`
  kPrecBitXor,       // `^`
  kPrecBitAnd,       // `&`
  kPrecShift,        // `<<` `>>`
  kPrecSum,          // `+` `-`
  kPrecProduct,      // `*` `/` `%`
  kPrecCast,         // `as`
};

struct BinaryOp {
  int prec = kPrecNone;
  std::uint32_t length = 0;  // in tokens
};

// What an operand tells its caller besides its tree.
struct Operand {
  bool block_like = false;  // a block-like expression under `kStmt`
  // The first `let` of a condition's `&&` chain, when there is one: nothing but `&&` may join
  // such a chain (`let x = y || z` and `let x = y..z` are not conditions).
  bool has_let = false;
  std::uint32_t let_token = 0;
};

Expr parse_binary(Parser& p, int min_prec, Restrictions r, Operand& operand);

[[noreturn]] void fail_let(const Parser& p, const Operand& operand) {
  p.fail_at(p.toks[operand.let_token].offset, "expected expression, found `let` statement");
}

// The character after the current punctuation, when the two touch.
bool followed_by(const Parser& p, char c) { return p.peek().joint() && p.at(c, 1); }

// The binary operator at the cursor. A compound assignment (`+=`, `<<=`) is not one.
BinaryOp peek_binary_op(const Parser& p) {
  const Token& t = p.peek();
  if (t.kind == TokenKind::Ident) return t.keyword() == Keyword::As ? BinaryOp{kPrecCast, 1} : BinaryOp{};
  if (t.kind != TokenKind::Punct) return {};
  switch (t.punct()) {
    case '|':
      if (followed_by(p, '|')) return {kPrecOr, 2};
      return followed_by(p, '=') ? BinaryOp{} : BinaryOp{kPrecBitOr, 1};
    case '&':
      if (followed_by(p, '&')) return {kPrecAnd, 2};
      return followed_by(p, '=') ? BinaryOp{} : BinaryOp{kPrecBitAnd, 1};
    case '=':
    case '!':
      return followed_by(p, '=') ? BinaryOp{kPrecCompare, 2} : BinaryOp{};
    case '<':
    case '>':
      if (followed_by(p, t.punct())) {
        if (p.peek(1).joint() && p.at('=', 2)) return {};
        return {kPrecShift, 2};
      }
      return followed_by(p, '=') ? BinaryOp{kPrecCompare, 2} : BinaryOp{kPrecCompare, 1};
    case '+':
      return followed_by(p, '=') ? BinaryOp{} : BinaryOp{kPrecSum, 1};
    case '-':
      return followed_by(p, '=') || followed_by(p, '>') ? BinaryOp{} : BinaryOp{kPrecSum, 1};
    case '*':
    case '/':
    case '%':
      return followed_by(p, '=') ? BinaryOp{} : BinaryOp{kPrecProduct, 1};
    case '^':
      return followed_by(p, '=') ? BinaryOp{} : BinaryOp{kPrecBitXor, 1};
    default:
      return {};
  }
}

// The length in tokens of the assignment operator at the cursor (`=`, `+=`, `<<=`), 0 if none.
std::uint32_t assign_op_length(const Parser& p) {
  const Token& t = p.peek();
  if (t.kind != TokenKind::Punct) return 0;
  switch (t.punct()) {
    case '=':
      return followed_by(p, '=') || followed_by(p, '>') ? 0 : 1;
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '&':
    case '|':
      return followed_by(p, '=') ? 2 : 0;
    case '<':
    case '>':
      return followed_by(p, t.punct()) && p.peek(1).joint() && p.at('=', 2) ? 3 : 0;
    default:
      return 0;
  }
}

// `..` or `..=` (but not the `...` of old range patterns): its length in tokens, 0 if none.
std::uint32_t range_op_length(const Parser& p) {
  if (!p.at('.') || !p.at_op("..")) return 0;  // asked after every operand: the common answer first
  if (p.at_op("..=")) return 3;
  return p.at_op("...") ? 0 : 2;
}

// Whether a range's end follows its `..`: in a condition `0.. {` the brace opens the body.
bool at_range_end(const Parser& p, Restrictions r) {
  return at_expr_start(p) && !((r & kNoStruct) != 0 && p.at_open('{'));
}

// After `start..` or at a leading `..`: the operator and the optional end.
Expr parse_range_rest(Parser& p, std::uint32_t start, Restrictions r) {
  BuildOff off(p);
  std::uint32_t length = range_op_length(p);
  p.pos += length;
  if (at_range_end(p, r)) {
    Operand unused;
    parse_binary(p, kPrecOr, r & kNoStruct, unused);
  } else if (length == 3) {
    p.fail("inclusive range with no end");
  }
  return other_expr(start, p.pos);
}

Expr parse_range(Parser& p, Restrictions r, Operand& operand) {
  std::uint32_t start = p.pos;
  if (range_op_length(p) != 0) return parse_range_rest(p, start, r);
  Expr lhs = parse_binary(p, kPrecOr, r, operand);
  if (operand.block_like || range_op_length(p) == 0) return lhs;
  if (operand.has_let) fail_let(p, operand);
  return parse_range_rest(p, start, r);
}

// `(a, #[attr] b, c,)` at `pos`: the arguments of a call or method call.
void parse_call_args(Parser& p) {
  std::uint32_t outer = p.enter_group();
  while (!p.at_end()) {
    skip_outer_attrs(p);
    parse_expr_with(p, 0);
    if (!p.eat(',')) break;
  }
  if (!p.at_end()) p.fail_expected("`,` or `)`");
  p.leave_group(outer);
}

// A float literal that stands for two tuple indices: `x.0.1` is lexed as `x`, `.`, `0.1`.
bool is_tuple_index_pair(const Parser& p, const Token& t) {
  if (t.suffix != 0) return false;
  std::string_view s = p.text(t);
  std::size_t dot = s.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == s.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i != dot && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

// After `.`: `await`, a field, a tuple index, or a method call with an optional turbofish.
void parse_dot_suffix(Parser& p) {
  const Token& t = p.peek();
  if (t.kind == TokenKind::Literal) {
    if (t.literal() != LiteralKind::Integer && !(t.literal() == LiteralKind::Float && is_tuple_index_pair(p, t)))
      p.fail("unexpected token");
    if (t.suffix != 0) p.fail("suffixes on a tuple index are invalid");
    p.bump();
    return;
  }
  if (p.eat_kw(Keyword::Await)) return;
  p.expect_ident();
  if (p.at_op("::")) {
    p.eat_op("::");
    if (!p.at('<')) p.fail_expected("`<`");
    parse_angle_args(p);
    if (!p.at_open('(')) p.fail_expected("`(`");
  }
  if (p.at_open('(')) parse_call_args(p);
}

// A primary expression and its postfix operators. After a block-like statement expression only
// `?` and `.` go on (`match x {}.len()`); a `(` or `[` starts the next statement.
Expr parse_postfix(Parser& p, Restrictions r, bool& block_like) {
  std::uint32_t start = p.pos;
  Expr e = parse_primary(p, r, block_like);
  while (true) {
    if (p.at('?')) {
      p.bump();
    } else if (p.at('.') && !p.at_op("..")) {
      BuildOff off(p);
      p.bump();
      parse_dot_suffix(p);
    } else if (block_like) {
      break;
    } else if (p.at_open('(')) {
      BuildOff off(p);
      parse_call_args(p);
    } else if (p.at_open('[')) {
      BuildOff off(p);
      std::uint32_t outer = p.enter_group();
      parse_expr_with(p, 0);
      if (!p.at_end()) p.fail_expected("`]`");
      p.leave_group(outer);
    } else {
      break;
    }
    block_like = false;
    e = other_expr(start, p.pos);
  }
  return e;
}

Expr parse_unary(Parser& p, Restrictions r, bool& block_like);

// `&a`, `&mut a`, `&&a` (two references), `&raw const a`, `&raw mut a`.
Expr parse_reference(Parser& p, Restrictions r) {
  std::uint32_t start = p.pos;
  bool twice = p.at_op("&&");
  p.pos += twice ? 2 : 1;
  bool unused = false;
  if (p.at_kw(Keyword::Raw) && (p.at_kw(Keyword::Const, 1) || p.at_kw(Keyword::Mut, 1))) {
    BuildOff off(p);
    p.pos += 2;
    parse_unary(p, r & kNoStruct, unused);
    return other_expr(start, p.pos);
  }
  Expr e;
  e.kind = ExprKind::Reference;
  e.is_mut = p.eat_kw(Keyword::Mut);
  skip_outer_attrs(p);
  Expr operand = parse_unary(p, r & kNoStruct, unused);
  if (p.build_exprs) e.elems = p.one(operand);
  e.tokens = {twice ? start + 1 : start, p.pos};
  if (!twice) return e;
  Expr outer;
  outer.kind = ExprKind::Reference;
  if (p.build_exprs) outer.elems = p.one(e);
  outer.tokens = {start, p.pos};
  return outer;
}

Expr parse_unary(Parser& p, Restrictions r, bool& block_like) {
  const Token& t = p.peek();
  if (t.kind != TokenKind::Punct) return parse_postfix(p, r, block_like);
  char op = t.punct();
  if (op != '-' && op != '!' && op != '*' && op != '&') return parse_postfix(p, r, block_like);
  NestingGuard guard(p);
  if (op == '&') return parse_reference(p, r);
  std::uint32_t start = p.pos;
  p.bump();
  skip_outer_attrs(p);
  bool unused = false;
  Expr operand = parse_unary(p, r & kNoStruct, unused);
  Expr e;
  e.kind = ExprKind::Unary;
  e.op = op;
  if (p.build_exprs) e.elems = p.one(operand);
  e.tokens = {start, p.pos};
  return e;
}

// Binary operators and casts by precedence climbing: each loop iteration takes one operator of
// at least `min_prec`, its right operand taking only tighter ones (all are left-associative).
Expr parse_binary(Parser& p, int min_prec, Restrictions r, Operand& operand) {
  std::uint32_t start = p.pos;
  // A `let` can only be the whole operand: unary operators do not pass `kAllowLet` on.
  if ((r & kAllowLet) != 0 && p.at_kw(Keyword::Let)) {
    operand.has_let = true;
    operand.let_token = p.pos;
  }
  Expr lhs = parse_unary(p, r, operand.block_like);
  bool after_compare = false;
  while (!operand.block_like) {
    BinaryOp op = peek_binary_op(p);
    if (op.prec == kPrecNone || op.prec < min_prec) break;
    if (op.prec == kPrecCompare && after_compare) p.fail("comparison operators cannot be chained");
    // The scrutinee of a `let` takes every tighter operator, so only `&&` and `||` come here.
    if (operand.has_let && op.prec != kPrecAnd) fail_let(p, operand);
    BuildOff off(p);
    p.pos += op.length;
    if (op.prec == kPrecCast) {
      parse_type_no_bounds(p);
    } else {
      // A `let` may stand on either side of `&&` in a condition, nowhere else.
      Restrictions rhs = r & (op.prec == kPrecAnd ? (kNoStruct | kAllowLet) : kNoStruct);
      Operand right;
      skip_outer_attrs(p);
      parse_binary(p, op.prec + 1, rhs, right);
      if (right.has_let && !operand.has_let) {
        operand.has_let = true;
        operand.let_token = right.let_token;
      }
    }
    after_compare = op.prec == kPrecCompare;
    lhs = other_expr(start, p.pos);
  }
  return lhs;
}

}  // namespace

Expr parse_expr_with(Parser& p, Restrictions r, bool* block_like) {
  NestingGuard guard(p);
  // Outer attributes may stand before any expression (`let x = #[a] e;`, `x = #[a] e`): they go
  // to the log, and the expression's tree starts after them.
  skip_outer_attrs(p);
  std::uint32_t start = p.pos;
  Operand operand;
  Expr lhs = parse_range(p, r, operand);
  bool complete = operand.block_like;
  if (!complete) {
    if (std::uint32_t length = assign_op_length(p)) {
      if (operand.has_let) fail_let(p, operand);
      // Right-associative: `a = b = c` is `a = (b = c)`.
      BuildOff off(p);
      p.pos += length;
      parse_expr_with(p, r & kNoStruct);
      lhs = other_expr(start, p.pos);
    }
  }
  if (block_like != nullptr) *block_like = complete;
  return lhs;
}

Expr parse_let_scrutinee(Parser& p, Restrictions r) {
  Operand unused;
  return parse_binary(p, kPrecCompare, r & kNoStruct, unused);
}

Expr parse_expr(Parser& p) { return parse_expr_with(p, 0); }
Expr parse_expr_no_struct(Parser& p) { return parse_expr_with(p, kNoStruct); }

void skip_outer_attrs(Parser& p) {
  if (!p.at('#') && !p.at_kind(TokenKind::DocComment)) return;
  ListBuilder<Attribute> attrs = p.start_list<Attribute>();
  parse_outer_attrs(p, attrs);
  p.drop(attrs);
}

bool at_expr_start(const Parser& p) {
  const Token& t = p.peek();
  switch (t.kind) {
    case TokenKind::Literal:
    case TokenKind::Lifetime:
    case TokenKind::Open:
      return true;
    case TokenKind::Ident:
      switch (t.keyword()) {
        case Keyword::None:
        case Keyword::SelfValue:
        case Keyword::SelfType:
        case Keyword::Super:
        case Keyword::Crate:
        case Keyword::Break:
        case Keyword::Const:
        case Keyword::Continue:
        case Keyword::False:
        case Keyword::For:
        case Keyword::If:
        case Keyword::Let:
        case Keyword::Loop:
        case Keyword::Match:
        case Keyword::Move:
        case Keyword::Return:
        case Keyword::True:
        case Keyword::Unsafe:
        case Keyword::While:
          return true;
        default:
          return t.keyword() >= kFirstWeakKeyword && t.keyword() != Keyword::Underscore;
      }
    case TokenKind::Punct:
      switch (t.punct()) {
        case '!':
        case '-':
        case '*':
        case '&':
        case '|':
        case '<':
          return true;
        case '.':
          return p.at_op("..");
        case ':':
          return p.at_op("::");
        default:
          return false;
      }
    default:
      return false;
  }
}

bool at_expr_path_start(const Parser& p) { return at_path_segment(p) || p.at_op("::") || p.at('<'); }

void skip_expr_path(Parser& p) {
  if (p.at('<')) {
    // `<T>::f`, `<T as Trait>::f`: rare enough to read with the type grammar.
    NestingGuard guard(p);
    p.bump();
    parse_type(p);
    if (p.eat_kw(Keyword::As)) parse_path(p, PathStyle::Type);
    p.expect('>');
    p.expect_op("::");
  } else {
    p.eat_op("::");
  }
  while (true) {
    if (!at_path_segment(p)) p.fail_expected("identifier");
    p.bump();
    if (p.at_op("::") && p.at('<', 2)) {
      p.eat_op("::");
      parse_angle_args(p);
    }
    if (!(p.at_op("::") && at_path_segment(p, 2))) break;
    p.eat_op("::");
  }
}

}  // namespace syntax
