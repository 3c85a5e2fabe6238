// Text renderings of token ranges. Each walks the flat token buffer once; groups are just their
// delimiter tokens in the sequence, so no rendering recurses, however deep the nesting.

#include "syntax/render.h"

#include "syntax/literal.h"

namespace syntax {
namespace {

// A doc comment inside a token range stands for the attribute it means, as rustc hands it to
// macros: `# [doc = "text"]`, `#! [doc = "text"]` for an inner one.
void render_doc_comment(const TokenBuffer& buffer, const Token& doc, std::string& out) {
  bool inner = doc.doc_style() == DocStyle::InnerLine || doc.doc_style() == DocStyle::InnerBlock;
  out += inner ? "#! [doc = \"" : "# [doc = \"";
  for (char c : doc_comment_text(buffer, doc)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: out.push_back(c);
    }
  }
  out += "\"]";
}

// One space between neighbouring tokens, except after a punctuation character carrying
// `keep_with_next` (joint for source spacing, glued for grammar units), inside `(`/`[` delimiters,
// and with `{ ` ... ` }` around brace contents (`{ }` when empty).
void render_range(const TokenBuffer& buffer, TokenRange range, std::uint8_t keep_with_next, std::string& out) {
  const Token* prev = nullptr;
  for (std::uint32_t i = range.begin; i < range.end; ++i) {
    const Token& t = buffer.tokens[i];
    if (t.kind == TokenKind::Eof) break;
    if (prev != nullptr) {
      bool tight = (prev->kind == TokenKind::Open && prev->punct() != '{') ||
                   (t.kind == TokenKind::Close && t.punct() != '}') ||
                   (prev->kind == TokenKind::Punct && (prev->flags & keep_with_next) != 0);
      if (!tight) out.push_back(' ');
    }
    if (t.kind == TokenKind::DocComment) {
      render_doc_comment(buffer, t, out);
    } else {
      out += buffer.text_of(t);
    }
    prev = &t;
  }
}

}  // namespace

void render_tokens(const TokenBuffer& buffer, TokenRange range, std::string& out) {
  render_range(buffer, range, kJoint, out);
}

std::string render_tokens(const TokenBuffer& buffer, TokenRange range) {
  std::string out;
  render_range(buffer, range, kJoint, out);
  return out;
}

std::string render_attribute(const TokenBuffer& buffer, const Attribute& attr) {
  std::string out;
  if (attr.is_doc_comment) {
    render_doc_comment(buffer, buffer.tokens[attr.tokens.begin], out);
    return out;
  }
  out += attr.style == AttrStyle::Inner ? "#! [" : "# [";
  // `#[unsafe(meta)]`: the path starts after `unsafe (`, and the meta ends before its `)`.
  std::uint32_t open = attr.tokens.begin + (attr.style == AttrStyle::Inner ? 2 : 1);
  bool is_unsafe = attr.path.tokens.begin != open + 1;
  if (is_unsafe) out += "unsafe (";
  // The path and the tokens after it, up to the closing `]`, by the one spacing rule: `a::b(c)`
  // gives "a :: b (c)", and identifiers stay as written (`r#type` keeps its prefix).
  render_range(buffer, TokenRange{attr.path.tokens.begin, attr.tokens.end - (is_unsafe ? 2 : 1)}, kJoint, out);
  out += is_unsafe ? ")]" : "]";
  return out;
}

std::string type_text(const TokenBuffer& buffer, const Type& type) {
  std::string out;
  render_range(buffer, type.tokens, kGlued, out);
  return out;
}

}  // namespace syntax
