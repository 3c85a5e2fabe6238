#pragma once
// The parser's cursor and its small vocabulary, shared by the grammar files (items, types, paths,
// attributes, expressions, patterns, statements). Internal to the front end.
//
// The cursor walks the token buffer within one group at a time: `end` is the index of the closing
// delimiter (or the Eof token) of the group being read, so `peek` never looks past it. The first
// error ends the parse: `fail` throws `ParseFailure`, which only the entry points in parse.cpp
// catch and turn into a SyntaxError. No grammar function backtracks past an attribute, so the
// attribute log stays in source order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/syntax_error.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace syntax {

struct ParseFailure {
  SyntaxError error;
};

// Nesting deeper than this ends the parse with an error instead of exhausting the stack.
inline constexpr std::uint32_t kMaxNesting = 256;

struct Parser {
  TokenBuffer& buffer;  // mutable only to mark glued punctuation
  const Token* toks = nullptr;
  std::uint32_t pos = 0;
  std::uint32_t end = 0;  // index of the Close or Eof token that ends the current group
  std::uint32_t depth = 0;
  File* file = nullptr;                 // receives the attribute log; may be null
  std::vector<Item>* item_sink = nullptr;  // items declared inside bodies go here when set
  bool build_exprs = false;             // build expression trees (initializers, discriminants)

  explicit Parser(TokenBuffer& b)
      : buffer(b), toks(b.tokens.data()), end(static_cast<std::uint32_t>(b.tokens.size() - 1)) {}

  // --- looking -------------------------------------------------------------------------------
  const Token& peek(std::uint32_t n = 0) const {
    std::uint32_t i = pos + n;
    return toks[i < end ? i : end];
  }
  std::uint32_t peek_index(std::uint32_t n = 0) const {
    std::uint32_t i = pos + n;
    return i < end ? i : end;
  }
  bool at_end() const { return pos >= end; }
  std::string_view text(const Token& t) const { return buffer.text_of(t); }
  // The identifier's name, without `r#`.
  std::string_view ident_text(const Token& t) const {
    std::string_view s = buffer.text_of(t);
    return t.raw_ident() ? s.substr(2) : s;
  }

  bool at(char c, std::uint32_t n = 0) const {
    const Token& t = peek(n);
    return t.kind == TokenKind::Punct && t.punct() == c;
  }
  bool at_open(char c, std::uint32_t n = 0) const {
    const Token& t = peek(n);
    return t.kind == TokenKind::Open && t.punct() == c;
  }
  bool at_kw(Keyword k, std::uint32_t n = 0) const {
    const Token& t = peek(n);
    return t.kind == TokenKind::Ident && t.keyword() == k;
  }
  bool at_ident(std::uint32_t n = 0) const {  // an identifier that is not a reserved keyword
    const Token& t = peek(n);
    return t.kind == TokenKind::Ident &&
           (t.keyword() == Keyword::None || (t.keyword() >= kFirstWeakKeyword && t.keyword() != Keyword::Underscore));
  }
  bool at_kind(TokenKind k, std::uint32_t n = 0) const { return peek(n).kind == k; }
  // A multi-character operator such as "::", "->", "..=": every character but the last joint.
  bool at_op(std::string_view op, std::uint32_t n = 0) const {
    for (std::size_t i = 0; i < op.size(); ++i) {
      const Token& t = peek(n + static_cast<std::uint32_t>(i));
      if (t.kind != TokenKind::Punct || t.punct() != op[i]) return false;
      if (i + 1 < op.size() && !t.joint()) return false;
    }
    return true;
  }

  // --- moving --------------------------------------------------------------------------------
  void bump() {
    if (pos < end) ++pos;
  }
  bool eat(char c) {
    if (!at(c)) return false;
    ++pos;
    return true;
  }
  bool eat_kw(Keyword k) {
    if (!at_kw(k)) return false;
    ++pos;
    return true;
  }
  // Consumes a multi-character operator and marks it glued, so the type rendering keeps it whole.
  bool eat_op(std::string_view op) {
    if (!at_op(op)) return false;
    for (std::size_t i = 0; i + 1 < op.size(); ++i) buffer.tokens[pos + i].flags |= kGlued;
    pos += static_cast<std::uint32_t>(op.size());
    return true;
  }
  void expect(char c) {
    if (!eat(c)) fail_expected(std::string("`") + c + "`");
  }
  void expect_kw(Keyword k, std::string_view spelling) {
    if (!eat_kw(k)) fail_expected("`" + std::string(spelling) + "`");
  }
  void expect_op(std::string_view op) {
    if (!eat_op(op)) fail_expected("`" + std::string(op) + "`");
  }
  // Reads an identifier that is not a keyword and returns its name.
  std::string_view expect_ident() {
    if (!at_ident()) {
      const Token& t = peek();
      if (t.kind == TokenKind::Ident && !at_end()) {
        fail(t.keyword() == Keyword::Underscore ? "expected identifier, found reserved identifier `_`"
                                                 : "expected identifier, found " + describe(t));
      }
      fail_expected("identifier");
    }
    return ident_text(toks[pos++]);
  }

  // --- groups --------------------------------------------------------------------------------
  // Enters the group opened at `pos` (which must be an Open token); returns the outer end, to be
  // handed back to `leave_group`.
  std::uint32_t enter_group() {
    std::uint32_t outer = end;
    end = toks[pos].partner();
    ++pos;
    return outer;
  }
  // Requires the group to be fully read, then steps past its closing delimiter.
  void leave_group(std::uint32_t outer) {
    if (pos < end) fail("unexpected token");
    pos = end + 1;
    end = outer;
  }
  // --- failing -------------------------------------------------------------------------------
  [[noreturn]] void fail_at(std::uint32_t offset, std::string message) const {
    throw ParseFailure{SyntaxError{std::move(message), offset}};
  }
  // Fails at the current token. At the end of the input or of a group the message becomes
  // "unexpected end of input, ..." as the caller words it in `fail_expected`.
  [[noreturn]] void fail(std::string message) const { fail_at(peek().offset, std::move(message)); }
  [[noreturn]] void fail_expected(std::string_view what) const {
    if (peek().kind == TokenKind::Eof || (at_end() && peek().kind == TokenKind::Close))
      fail("unexpected end of input, expected " + std::string(what));
    fail("expected " + std::string(what));
  }

  // How a message names a token: "`;`", "keyword `fn`", "end of input".
  std::string describe(const Token& t) const {
    switch (t.kind) {
      case TokenKind::Eof:
        return "end of input";
      case TokenKind::DocComment:
        return "doc comment";
      case TokenKind::Ident:
        if (t.keyword() != Keyword::None && t.keyword() < kFirstWeakKeyword)
          return "keyword `" + std::string(text(t)) + "`";
        break;
      case TokenKind::Literal:
        if (t.length() > 40) return "literal";
        break;
      default:
        break;
    }
    return "`" + std::string(text(t)) + "`";
  }

  void log_attribute(TokenRange range) {
    if (file != nullptr) file->attribute_log.push_back(range);
  }
};

// Bounds recursion: every grammar function that can nest holds one for its duration.
struct NestingGuard {
  Parser& p;
  explicit NestingGuard(Parser& parser) : p(parser) {
    if (++p.depth > kMaxNesting) p.fail("nesting too deep: more than 256 levels");
  }
  ~NestingGuard() { --p.depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// --- grammar functions, by file --------------------------------------------------------------
// attributes.cpp
void parse_outer_attrs(Parser& p, std::vector<Attribute>& out);
void parse_inner_attrs(Parser& p, std::vector<Attribute>& out);
// items.cpp
bool at_item_start(const Parser& p);              // after attributes: does an item begin here?
Item parse_item(Parser& p, std::vector<Attribute> attrs);  // attributes already read
// visibility.cpp
Visibility parse_visibility(Parser& p);
// paths.cpp
enum class PathStyle : std::uint8_t { Type, Expr, Mod };  // Expr: generic args need `::<`
Path parse_path(Parser& p, PathStyle style);
SimplePath parse_simple_path(Parser& p);
bool at_path_segment(const Parser& p, std::uint32_t n = 0);  // identifier, `self`, `Self`, `super`, `crate`
std::vector<GenericArg> parse_angle_args(Parser& p);       // `<...>` at `pos`
bool at_const_arg_start(const Parser& p);  // a literal, `-` literal, `{`, `true` or `false`
void parse_const_arg(Parser& p);           // one of those
// types.cpp
Type parse_type(Parser& p);
Type parse_type_no_bounds(Parser& p);  // after `&`, `*`, `as` and `->` of `Fn()`, where `+` ends the type
// generics.cpp
void parse_generics(Parser& p, Generics& out);      // `<...>` when at `<`, nothing otherwise
void parse_where_clause(Parser& p, Generics& out);  // `where ...` when at `where`
void parse_for_binder(Parser& p);                   // `for<'a, 'b>`
bool at_bound_start(const Parser& p);
void parse_bound(Parser& p);
void parse_bounds(Parser& p);  // `A + 'b + ?Sized`, possibly empty, trailing `+` allowed
// expressions.cpp
Expr parse_expr(Parser& p);
Expr parse_expr_no_struct(Parser& p);  // conditions and scrutinees: no struct literal at top level
// statements.cpp
// `{ ... }` at `pos`; items inside go to `p.item_sink`. The block's inner attributes go to
// `inner_attrs` when given (a function body's belong to the function), and are dropped otherwise.
void parse_block(Parser& p, std::vector<Attribute>* inner_attrs = nullptr);
void parse_block_contents(Parser& p, std::vector<Attribute>* inner_attrs = nullptr);  // up to `end`
// patterns.cpp
Pattern parse_pattern(Parser& p);                // top level, `|` alternatives allowed
Pattern parse_pattern_no_alt(Parser& p);         // function and closure parameters

// The items of a comma-separated list filling the rest of the current group, counted from its
// commas outside nested delimiters and angle brackets (a trailing comma adds none), so that the
// list is reserved once instead of growing. A hint only: a `<` or `>` that is an operator may throw
// the count off, which costs a regrowth, never a wrong parse.
inline std::size_t count_list_items(const Parser& p) {
  std::size_t commas = 0;
  std::uint32_t angles = 0;
  bool after_comma = false;
  for (std::uint32_t i = p.pos; i < p.end; ++i) {
    const Token& t = p.toks[i];
    after_comma = false;
    if (t.kind == TokenKind::Open) {
      i = t.partner();
    } else if (t.kind == TokenKind::Punct) {
      char c = t.punct();
      const Token& next = p.toks[i + 1];
      char after = t.joint() && next.kind == TokenKind::Punct ? next.punct() : 0;
      if ((c == '-' && after == '>') || (c == '<' && (after == '<' || after == '='))) {
        ++i;  // `->`, or the shift or comparison of a discriminant
      } else if (c == '<') {
        ++angles;
      } else if (c == '>') {
        if (angles > 0) --angles;
      } else if (c == ',' && angles == 0) {
        ++commas;
        after_comma = true;
      }
    }
  }
  return after_comma ? commas : commas + 1;
}

// A macro's delimited body at `pos` is not parsed: it is stepped over, and its punctuation keeps
// its source spacing in the type rendering (joint becomes glued).
inline void skip_macro_body(Parser& p) {
  std::uint32_t close = p.toks[p.pos].partner();
  for (std::uint32_t i = p.pos + 1; i < close; ++i) {
    Token& t = p.buffer.tokens[i];
    if (t.kind == TokenKind::Punct && t.joint()) t.flags |= kGlued;
  }
  p.pos = close + 1;
}

}  // namespace syntax
