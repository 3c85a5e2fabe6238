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
#include <tuple>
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

// A list being built, on top of the parser's stack for its element type (see `Parser::stacks`).
template <class T>
struct ListBuilder {
  std::vector<T>* stack = nullptr;
  std::size_t mark = 0;

  void push(const T& value) const { stack->push_back(value); }
  std::size_t size() const { return stack->size() - mark; }
  bool empty() const { return stack->size() == mark; }
  const T& front() const { return (*stack)[mark]; }
};

struct Parser {
  TokenBuffer& buffer;  // mutable only to mark glued punctuation
  Arena& arena;         // receives the tree's nodes
  const Token* toks = nullptr;
  std::uint32_t pos = 0;
  std::uint32_t end = 0;  // index of the Close or Eof token that ends the current group
  std::uint32_t depth = 0;
  File* file = nullptr;                       // receives the attribute log; may be null
  ListBuilder<Item>* item_sink = nullptr;     // items declared inside bodies go here when set
  const ListBuilder<Attribute>* item_attrs = nullptr;  // the attributes of the item being parsed
  bool build_exprs = false;                   // build expression trees (initializers, discriminants)

  // Lists under construction, one stack per element type. A list is built on top of its stack and
  // copied to the arena whole when done (`finish`), so that it is placed once, at its exact size,
  // and the stacks' memory serves every list of the parse. Lists of one type nest (a type's
  // element types, an item's items) but a node joins its list only once it is complete, so the
  // lists open on one stack always lie in the order they were started, the innermost on top.
  std::tuple<std::vector<Attribute>, std::vector<std::string_view>, std::vector<GenericParam>,
             std::vector<GenericArg>, std::vector<PathSegment>, std::vector<Type>, std::vector<Expr>,
             std::vector<FnArg>, std::vector<Field>, std::vector<Variant>, std::vector<UseTree>,
             std::vector<Item>>
      stacks;

  Parser(TokenBuffer& b, Arena& a)
      : buffer(b), arena(a), toks(b.tokens.data()), end(static_cast<std::uint32_t>(b.tokens.size() - 1)) {}

  // --- building ------------------------------------------------------------------------------
  template <class T>
  ListBuilder<T> start_list() {
    std::vector<T>& stack = std::get<std::vector<T>>(stacks);
    return ListBuilder<T>{&stack, stack.size()};
  }
  // Moves the list to the arena and takes it off its stack; every list started on the stack after
  // it must be finished already.
  template <class T>
  List<T> finish(const ListBuilder<T>& list) {
    std::size_t count = list.size();
    List<T> out = arena.list(list.stack->data() + list.mark, count);
    list.stack->resize(list.mark);
    return out;
  }
  // Takes the list off its stack unkept.
  template <class T>
  void drop(const ListBuilder<T>& list) {
    list.stack->resize(list.mark);
  }
  template <class T>
  List<T> one(const T& value) {
    return arena.list(&value, 1);
  }
  template <class T>
  Box<T> box(T value) {
    return Box<T>(arena.make(std::move(value)));
  }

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
// attributes.cpp: a run of attributes, added to a list being built or as a list of its own.
void parse_outer_attrs(Parser& p, const ListBuilder<Attribute>& out);
void parse_inner_attrs(Parser& p, const ListBuilder<Attribute>& out);
List<Attribute> parse_outer_attrs(Parser& p);
// items.cpp
bool at_item_start(const Parser& p);              // after attributes: does an item begin here?
// The item's outer attributes are already read into `attrs`, which the item finishes (a body's
// inner attributes join them).
Item parse_item(Parser& p, const ListBuilder<Attribute>& attrs);
// visibility.cpp
Visibility parse_visibility(Parser& p);
// paths.cpp
enum class PathStyle : std::uint8_t { Type, Expr, Mod };  // Expr: generic args need `::<`
Path parse_path(Parser& p, PathStyle style);
SimplePath parse_simple_path(Parser& p);
bool at_path_segment(const Parser& p, std::uint32_t n = 0);  // identifier, `self`, `Self`, `super`, `crate`
List<GenericArg> parse_angle_args(Parser& p);       // `<...>` at `pos`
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
void parse_block(Parser& p, const ListBuilder<Attribute>* inner_attrs = nullptr);
void parse_block_contents(Parser& p, const ListBuilder<Attribute>* inner_attrs = nullptr);  // up to `end`
// patterns.cpp
Pattern parse_pattern(Parser& p);                // top level, `|` alternatives allowed
Pattern parse_pattern_no_alt(Parser& p);         // function and closure parameters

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
