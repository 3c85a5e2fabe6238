/*
 * Collects, in source order and through every level of nesting, what a parsed file shows: each
 * logged attribute rendered again, each doc string, and each type text. The two attribute listings
 * walk the file's attribute log, parsing each non-doc-comment range again with a new Parser over
 * the file's buffer and arena. The type listing recurses through items, fields, enum variants and
 * function arguments instead, passing down whether the items it walks are associated.
 */
#include "syntax/listing.h"

#include "syntax/literal.h"
#include "syntax/parser.h"
#include "syntax/render.h"

namespace syntax {

namespace {

// The attribute logged at `range` (`#` to `]`), parsed again on its own. The cursor's end is the
// attribute's own `]`, so the parse cannot run on into whatever follows the attribute.
Attribute reparse_attribute(ParsedFile& parsed, TokenRange range) {
  Parser p(parsed.buffer, parsed.arena);
  p.pos = range.begin;
  p.end = range.end - 1;
  ListBuilder<Attribute> one = p.start_list<Attribute>();
  // An inner attribute is told apart by the `!` right after its `#`.
  if (p.at('!', 1)) {
    parse_inner_attrs(p, one);
  } else {
    parse_outer_attrs(p, one);
  }
  // The range holds exactly one attribute, so the list's first entry is it.
  return p.finish(one).front();
}

// Declared ahead because it and add_items_types call each other.
void add_item_types(const TokenBuffer& buffer, const Item& item, bool associated, std::vector<std::string>& out);

void add_items_types(const TokenBuffer& buffer, const List<Item>& items, bool associated,
                     std::vector<std::string>& out) {
  for (const Item& item : items) add_item_types(buffer, item, associated, out);
}

void add_fields_types(const TokenBuffer& buffer, const List<Field>& fields, std::vector<std::string>& out) {
  for (const Field& field : fields) out.push_back(type_text(buffer, field.type));
}

void add_item_types(const TokenBuffer& buffer, const Item& item, bool associated, std::vector<std::string>& out) {
  switch (item.kind) {
    case ItemKind::Struct:
    case ItemKind::Union:
      add_fields_types(buffer, item.fields, out);
      break;
    case ItemKind::Enum:
      for (const Variant& variant : item.variants) add_fields_types(buffer, variant.fields, out);
      break;
    case ItemKind::Type:
      // An alias declared inside a trait or impl adds no target, nor does one with no type.
      if (!associated && item.type) out.push_back(type_text(buffer, *item.type));
      break;
    case ItemKind::Fn:
      // Arguments with no type add nothing.
      for (const FnArg& arg : item.sig->inputs)
        if (arg.type) out.push_back(type_text(buffer, *arg.type));
      break;
    default:
      break;
  }
  // The items inside: those of a trait or impl are associated, any other kind holds the items
  // declared in its blocks (a body, an initializer, an array length).
  add_items_types(buffer, item.items, item.kind == ItemKind::Trait || item.kind == ItemKind::Impl, out);
}

}  // namespace

std::vector<std::string> attribute_renderings(ParsedFile& parsed) {
  std::vector<std::string> out;
  for (TokenRange range : parsed.file.attribute_log) {
    // Doc comments are logged alongside attributes but are not parsed again.
    if (parsed.buffer.tokens[range.begin].kind == TokenKind::DocComment) continue;
    out.push_back(render_attribute(parsed.buffer, reparse_attribute(parsed, range)));
  }
  return out;
}

std::vector<std::string> doc_values(ParsedFile& parsed) {
  const TokenBuffer& buffer = parsed.buffer;
  std::vector<std::string> out;
  for (TokenRange range : parsed.file.attribute_log) {
    const Token& first = buffer.tokens[range.begin];
    if (first.kind == TokenKind::DocComment) {
      out.emplace_back(doc_comment_text(buffer, first));
      continue;
    }
    Attribute attr = reparse_attribute(parsed, range);
    bool is_doc = !attr.path.leading_colon && attr.path.segments.size() == 1 && attr.path.segments[0] == "doc";
    // Only `doc = <one token>` is taken; for example `#[doc = "x"]` qualifies, while a value
    // spanning several tokens, such as a macro call, is skipped.
    if (!is_doc || attr.form != AttrForm::NameValue || attr.args.end != attr.args.begin + 1) continue;
    const Token& lit = buffer.tokens[attr.args.begin];
    // Byte, C and non-string literals give no doc value.
    if (lit.kind != TokenKind::Literal || (lit.literal() != LiteralKind::Str && lit.literal() != LiteralKind::RawStr))
      continue;
    out.push_back(string_value(buffer, lit));
  }
  return out;
}

std::vector<std::string> type_texts(const ParsedFile& parsed) {
  std::vector<std::string> out;
  // Top-level items are not associated, so their aliases count.
  add_items_types(parsed.buffer, parsed.file.items, false, out);
  return out;
}

}  // namespace syntax
