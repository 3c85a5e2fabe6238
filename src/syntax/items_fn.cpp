// Functions: `const async unsafe extern "C" fn name<T>(self, x: u8, ...) -> R where ... { body }`,
// or `;` instead of the body (trait methods, extern blocks).
#include "syntax/item_parts.h"

namespace syntax {
namespace {

// `self`, `mut self`, `&self`, `&mut self`, `&'a self`, `&'a mut self`, and the typed forms
// `self: Box<Self>`, `mut self: T`. `self::X` starts a path pattern, not a receiver.
bool at_receiver(const Parser& p) {
  std::uint32_t n = 0;
  if (p.at('&')) {
    n = 1;
    if (p.at_kind(TokenKind::Lifetime, n)) ++n;
    if (p.at_kw(Keyword::Mut, n)) ++n;
  } else if (p.at_kw(Keyword::Mut)) {
    n = 1;
  }
  return p.at_kw(Keyword::SelfValue, n) && !p.at_op("::", n + 1);
}

void parse_receiver(Parser& p, FnArg& arg) {
  arg.is_receiver = true;
  if (p.eat('&')) {
    arg.receiver_ref = true;
    if (p.at_kind(TokenKind::Lifetime)) p.bump();
    arg.receiver_mut = p.eat_kw(Keyword::Mut);
  } else {
    arg.receiver_mut = p.eat_kw(Keyword::Mut);
  }
  arg.pat.kind = PatKind::Ident;
  arg.pat.is_mut = arg.receiver_mut && !arg.receiver_ref;
  arg.pat.ident = p.text(p.peek());
  arg.pat.tokens = {p.pos, p.pos + 1};
  p.bump();
  if (!arg.receiver_ref && p.at(':') && !p.at_op("::")) {
    p.bump();
    arg.type = p.box(parse_type(p));
  }
}

// In a 2015 trait a parameter may be a bare type (`fn f(u8);`). It has a name when a lone `:`
// comes before anything that only a type can hold (`<`, `->`) or the end of the parameter; a
// pattern holds neither, and groups are stepped over whole.
bool has_param_name(const Parser& p) {
  for (std::uint32_t i = p.pos; i < p.end;) {
    const Token& t = p.toks[i];
    if (t.kind == TokenKind::Open) {
      i = t.partner() + 1;
      continue;
    }
    if (t.kind == TokenKind::Punct) {
      char c = t.punct();
      bool joint_next = t.joint() && i + 1 < p.end && p.toks[i + 1].kind == TokenKind::Punct;
      if (c == ':') {
        if (joint_next && p.toks[i + 1].punct() == ':') {
          i += 2;
          continue;
        }
        return true;
      }
      if (c == ',' || c == '<') return false;
      if (c == '-' && joint_next && p.toks[i + 1].punct() == '>') return false;
    }
    ++i;
  }
  return false;
}

// One parameter; returns false for the C variadic `...` (or `args: ...`), which ends the list.
bool parse_param(Parser& p, Signature& sig, const ListBuilder<FnArg>& inputs, ItemContext context,
                 bool first) {
  FnArg arg;
  std::uint32_t start = p.pos;
  arg.attrs = parse_outer_attrs(p);
  if (p.eat_op("...")) {
    sig.variadic = true;
    return false;
  }
  if (first && at_receiver(p)) {
    parse_receiver(p, arg);
  } else if (context == ItemContext::Trait && !has_param_name(p)) {
    arg.pat.kind = PatKind::Wild;
    arg.pat.tokens = {p.pos, p.pos};
    arg.type = p.box(parse_type(p));
  } else {
    arg.pat = parse_pattern_no_alt(p);
    if (!p.at(':') || p.at_op("::")) p.fail_expected("`:`");
    p.bump();
    if (p.eat_op("...")) {
      sig.variadic = true;
      return false;
    }
    arg.type = p.box(parse_type(p));
  }
  arg.tokens = {start, p.pos};
  inputs.push(arg);
  return true;
}

void parse_params(Parser& p, Signature& sig, ItemContext context) {
  if (!p.at_open('(')) p.fail_expected("`(`");
  std::uint32_t outer = p.enter_group();
  ListBuilder<FnArg> inputs = p.start_list<FnArg>();
  bool first = true;
  while (!p.at_end()) {
    bool more = parse_param(p, sig, inputs, context, first);
    first = false;
    if (!p.eat(',') || !more) break;
  }
  if (!p.at_end()) p.fail_expected(sig.variadic ? "`)`" : "`,` or `)`");
  sig.inputs = p.finish(inputs);
  p.leave_group(outer);
}

}  // namespace

bool at_fn_start(const Parser& p, std::uint32_t n) {
  if (p.at_kw(Keyword::Const, n)) ++n;
  if (p.at_kw(Keyword::Async, n)) ++n;
  if (p.at_kw(Keyword::Unsafe, n) || p.at_kw(Keyword::Safe, n)) ++n;
  if (p.at_kw(Keyword::Extern, n)) {
    ++n;
    if (p.at_kind(TokenKind::Literal, n)) ++n;
  }
  return p.at_kw(Keyword::Fn, n);
}

void parse_fn(Parser& p, Item& item, ItemContext context) {
  item.kind = ItemKind::Fn;
  item.sig = p.box(Signature{});
  Signature& sig = *item.sig;
  std::uint32_t start = p.pos;
  sig.is_const = p.eat_kw(Keyword::Const);
  sig.is_async = p.eat_kw(Keyword::Async);
  sig.is_unsafe = p.eat_kw(Keyword::Unsafe);
  sig.is_safe = !sig.is_unsafe && p.eat_kw(Keyword::Safe);
  if (p.eat_kw(Keyword::Extern)) {
    sig.has_abi = true;
    if (p.at_kind(TokenKind::Literal)) {
      sig.abi = p.text(p.peek());
      p.bump();
    }
  }
  p.expect_kw(Keyword::Fn, "fn");
  sig.ident = p.expect_ident();
  item.ident = sig.ident;
  parse_generics(p, sig.generics);
  parse_params(p, sig, context);
  if (p.eat_op("->")) sig.output = p.box(parse_type(p));
  parse_where_clause(p, sig.generics);
  sig.tokens = {start, p.pos};
  if (p.eat(';')) return;
  if (!p.at_open('{')) p.fail_expected("`;` or `{`");
  // The body is checked in full; only its inner attributes (after the outer ones, as for a module)
  // and the items declared in it (in `item.items`) are kept.
  bool build = p.build_exprs;
  p.build_exprs = false;
  parse_block(p, p.item_attrs);
  p.build_exprs = build;
}

}  // namespace syntax
