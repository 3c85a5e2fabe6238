// Entry points of the grammar: a whole file, a run of outer attributes, a list of paths. The
// first error ends the parse; here it turns from the grammar's ParseFailure into a SyntaxError.
#include "syntax/parse.h"

#include "syntax/item_parts.h"
#include "syntax/lexer.h"

namespace syntax {
namespace {

List<Item> parse_items(Parser& p) {
  ListBuilder<Item> items = p.start_list<Item>();
  while (!p.at_end()) {
    ListBuilder<Attribute> attrs = p.start_list<Attribute>();
    parse_outer_attrs(p, attrs);
    if (p.at_end()) p.fail("expected item after attributes");
    items.push(parse_item_in(p, attrs, ItemContext::Module));
  }
  return p.finish(items);
}

}  // namespace

std::optional<SyntaxError> parse_file(std::string text, ParsedFile& out) {
  out.file = File{};
  out.arena = Arena{};
  if (auto error = lex(std::move(text), out.buffer)) return error;
  out.arena.expect(out.buffer.text.size());
  try {
    Parser p(out.buffer, out.arena);
    p.file = &out.file;
    ListBuilder<Attribute> attrs = p.start_list<Attribute>();
    parse_inner_attrs(p, attrs);
    out.file.attrs = p.finish(attrs);
    out.file.items = parse_items(p);
  } catch (const ParseFailure& failure) {
    return failure.error;
  }
  return std::nullopt;
}

std::optional<SyntaxError> parse_outer_attributes(std::string text, ParsedAttributes& out) {
  out.attrs = {};
  out.arena = Arena{};
  if (auto error = lex(std::move(text), out.buffer)) return error;
  try {
    Parser p(out.buffer, out.arena);
    out.attrs = parse_outer_attrs(p);
    if (!p.at_end()) p.fail("expected outer attribute, found " + p.describe(p.peek()));
  } catch (const ParseFailure& failure) {
    return failure.error;
  }
  return std::nullopt;
}

std::optional<SyntaxError> parse_path_list(const TokenBuffer& buffer, TokenRange range, Arena& arena,
                                           std::vector<SimplePath>& out) {
  out.clear();
  // The parser marks glued punctuation in the buffer it reads, and the caller's buffer is const:
  // read a copy of the range instead, with partners made relative to it and an end of its own.
  TokenBuffer copy;
  copy.text = buffer.text;
  std::uint32_t end = range.end < buffer.tokens.size() ? range.end : static_cast<std::uint32_t>(buffer.tokens.size());
  std::uint32_t begin = range.begin < end ? range.begin : end;
  copy.tokens.assign(buffer.tokens.begin() + begin, buffer.tokens.begin() + end);
  for (Token& t : copy.tokens) {
    if (t.kind != TokenKind::Open && t.kind != TokenKind::Close) continue;
    if (t.partner() < begin || t.partner() >= end) return SyntaxError{"unbalanced delimiter in path list", t.offset};
    t.extent -= begin;
  }
  Token eof;
  eof.kind = TokenKind::Eof;
  eof.offset = end < buffer.tokens.size() ? buffer.tokens[end].offset : static_cast<std::uint32_t>(buffer.text.size());
  copy.tokens.push_back(eof);
  try {
    Parser p(copy, arena);
    while (!p.at_end()) {
      out.push_back(parse_simple_path(p));
      if (!p.eat(',')) break;
    }
    if (!p.at_end()) p.fail_expected("`,`");
  } catch (const ParseFailure& failure) {
    return failure.error;
  }
  // Token ranges go back to the caller's indices; the views point into the shared text.
  for (SimplePath& path : out) {
    path.tokens.begin += begin;
    path.tokens.end += begin;
  }
  return std::nullopt;
}

}  // namespace syntax
