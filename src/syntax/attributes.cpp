// Attributes: outer `#[meta]`, inner `#![meta]`, and doc comments, which become `doc` attributes
// of the name-value form. The meta is a simple path followed by a delimited group (list form),
// by `= expression` (name-value form) or by nothing (path form). `#[unsafe(meta)]` wraps a meta.
#include "syntax/parser.h"

namespace syntax {
namespace {

// The path of every doc attribute: one list shared by all of them.
CountedItems<std::string_view, 1> doc_path({std::string_view("doc")});

bool is_inner_doc(const Token& t) {
  return t.doc_style() == DocStyle::InnerLine || t.doc_style() == DocStyle::InnerBlock;
}

Attribute doc_attribute(Parser& p, AttrStyle style) {
  Attribute attr;
  attr.style = style;
  attr.form = AttrForm::NameValue;
  attr.is_doc_comment = true;
  attr.path.segments = doc_path.list();
  attr.tokens = {p.pos, p.pos + 1};
  attr.path.tokens = attr.tokens;
  attr.args = attr.tokens;
  p.log_attribute(attr.tokens);
  p.bump();
  return attr;
}

// `close` names the delimiter that must follow the meta.
void parse_meta(Parser& p, Attribute& attr, std::string_view close) {
  attr.path = parse_simple_path(p);
  if (p.at_kind(TokenKind::Open)) {
    attr.form = AttrForm::List;
    std::uint32_t close = p.peek().partner();
    attr.args = {p.pos, close + 1};
    p.pos = close + 1;
  } else if (p.eat('=')) {
    attr.form = AttrForm::NameValue;
    std::uint32_t start = p.pos;
    if (p.at_kind(TokenKind::Literal) && p.pos + 1 == p.end) {
      p.bump();  // the usual `= "text"`, without the expression grammar
    } else {
      bool build = p.build_exprs;
      p.build_exprs = false;
      parse_expr(p);
      p.build_exprs = build;
    }
    attr.args = {start, p.pos};
  }
  if (!p.at_end()) p.fail_expected(close);
}

// `#[...]` or `#![...]` at `pos`.
Attribute parse_attribute(Parser& p, AttrStyle style) {
  Attribute attr;
  attr.style = style;
  std::uint32_t start = p.pos;
  p.bump();
  if (style == AttrStyle::Inner) p.bump();
  // Logged before its contents are read: an attribute inside the value expression comes later.
  attr.tokens = {start, p.peek().partner() + 1};
  p.log_attribute(attr.tokens);
  std::uint32_t outer = p.enter_group();
  if (p.at_kw(Keyword::Unsafe) && p.at_open('(', 1)) {
    p.bump();
    std::uint32_t paren_outer = p.enter_group();
    parse_meta(p, attr, "`)`");
    p.leave_group(paren_outer);
  } else {
    parse_meta(p, attr, "`]`");
  }
  p.leave_group(outer);
  return attr;
}

bool at_outer_attribute(const Parser& p) { return p.at('#') && p.at_open('[', 1); }
bool at_inner_attribute(const Parser& p) { return p.at('#') && p.at('!', 1) && p.at_open('[', 2); }

}  // namespace

void parse_outer_attrs(Parser& p, const ListBuilder<Attribute>& out) {
  while (true) {
    const Token& t = p.peek();
    if (t.kind == TokenKind::DocComment) {
      if (is_inner_doc(t)) p.fail("expected outer doc comment");
      out.push(doc_attribute(p, AttrStyle::Outer));
    } else if (at_outer_attribute(p)) {
      out.push(parse_attribute(p, AttrStyle::Outer));
    } else if (at_inner_attribute(p)) {
      p.fail("an inner attribute is not permitted in this context");
    } else {
      return;
    }
  }
}

void parse_inner_attrs(Parser& p, const ListBuilder<Attribute>& out) {
  while (true) {
    const Token& t = p.peek();
    if (t.kind == TokenKind::DocComment && is_inner_doc(t)) {
      out.push(doc_attribute(p, AttrStyle::Inner));
    } else if (at_inner_attribute(p)) {
      out.push(parse_attribute(p, AttrStyle::Inner));
    } else {
      return;
    }
  }
}

List<Attribute> parse_outer_attrs(Parser& p) {
  if (!p.at_kind(TokenKind::DocComment) && !p.at('#')) return {};
  ListBuilder<Attribute> attrs = p.start_list<Attribute>();
  parse_outer_attrs(p, attrs);
  return p.finish(attrs);
}

}  // namespace syntax
