#include "attributes/source_attribute.h"

#include <utility>

#include "syntax/literal.h"
#include "syntax/render.h"

namespace {

// The token of the path's last segment, or null when the path has no identifier token (a doc
// comment's `doc` is implied by the comment token).
const syntax::Token* last_segment_token(const syntax::TokenBuffer& buffer, const syntax::SimplePath& path) {
  for (std::uint32_t i = path.tokens.end; i > path.tokens.begin; --i) {
    const syntax::Token& token = buffer.tokens[i - 1];
    if (token.kind == syntax::TokenKind::Ident) return &token;
  }
  return nullptr;
}

bool is_string_literal(const syntax::Token& token) {
  return token.kind == syntax::TokenKind::Literal &&
         (token.literal() == syntax::LiteralKind::Str || token.literal() == syntax::LiteralKind::RawStr);
}

// `"` and `\` escaped, line breaks as `\n`, so the text reads as the literal it stands for.
std::string quote_literal(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace

SourceAttribute make_source_attribute(const syntax::TokenBuffer& buffer, const syntax::Attribute& attr) {
  SourceAttribute out;
  out.bare_path = attr.form == syntax::AttrForm::Path;
  if (attr.is_doc_comment) {
    // Only Kestrion attributes are read through their text; a doc comment never is.
    out.is_doc = true;
    out.name = "doc";
    out.doc = std::string(syntax::doc_comment_text(buffer, buffer.tokens[attr.tokens.begin]));
    return out;
  }
  out.text = syntax::render_attribute(buffer, attr);

  const syntax::Token* last = last_segment_token(buffer, attr.path);
  bool raw = last != nullptr && last->raw_ident();
  if (!attr.path.segments.empty()) {
    out.name = raw ? "r#" : "";
    out.name += attr.path.segments.back();
  }
  out.is_doc = !attr.path.leading_colon && attr.path.segments.size() == 1 && attr.path.segments[0] == "doc" && !raw;
  if (out.is_doc && attr.form == syntax::AttrForm::NameValue && attr.args.end == attr.args.begin + 1 &&
      is_string_literal(buffer.tokens[attr.args.begin])) {
    out.doc = syntax::string_value(buffer, buffer.tokens[attr.args.begin]);
  }
  return out;
}

SourceAttributes collect_source_attributes(const syntax::TokenBuffer& buffer,
                                           const syntax::List<syntax::Attribute>& attrs) {
  SourceAttributes out;
  out.reserve(attrs.size());
  for (const syntax::Attribute& attr : attrs) out.push_back(make_source_attribute(buffer, attr));
  return out;
}

SourceAttribute make_doc_attribute(std::string value) {
  SourceAttribute out;
  out.is_doc = true;
  out.name = "doc";
  out.text = "# [doc = " + quote_literal(value) + "]";
  out.doc = std::move(value);
  return out;
}
