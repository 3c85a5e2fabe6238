// Parse operations that read one token from a whole text: a string literal, an identifier, a
// character literal. Blanks and ordinary comments may surround the token; anything else fails.

#include <string>

#include "syntax/lexer.h"
#include "syntax/literal.h"
#include "syntax/parse.h"

namespace syntax {
namespace {

// Lexes `text` and checks that it holds exactly one token that `accept` takes; `what` names the
// expected token in the messages ("string literal").
template <class Accept>
std::optional<SyntaxError> parse_one_token(std::string_view text, const char* what, Accept accept) {
  TokenBuffer buffer;
  if (std::optional<SyntaxError> error = lex_borrowed(text, buffer)) return error;
  const Token& first = buffer.tokens[0];
  if (first.kind == TokenKind::Eof) {
    return SyntaxError{"unexpected end of input, expected " + std::string(what), first.offset};
  }
  if (std::optional<SyntaxError> error = accept(buffer, first)) return error;
  if (buffer.tokens.size() > 2) return SyntaxError{"unexpected token", buffer.tokens[1].offset};
  return std::nullopt;
}

}  // namespace

std::optional<SyntaxError> parse_string_literal(std::string_view text, std::string& value) {
  return parse_one_token(text, "string literal", [&](const TokenBuffer& buffer, const Token& t) -> std::optional<SyntaxError> {
    if (t.kind != TokenKind::Literal || (t.literal() != LiteralKind::Str && t.literal() != LiteralKind::RawStr))
      return SyntaxError{"expected string literal", t.offset};
    if (t.suffix != 0) return SyntaxError{"suffixes on string literals are invalid", t.offset};
    value = string_value(buffer, t);
    return std::nullopt;
  });
}

std::optional<SyntaxError> parse_identifier(std::string_view text, std::string& ident) {
  return parse_one_token(text, "identifier", [&](const TokenBuffer& buffer, const Token& t) -> std::optional<SyntaxError> {
    if (t.kind != TokenKind::Ident) return SyntaxError{"expected identifier", t.offset};
    // Every keyword of any edition counts here, `async`, `await`, `dyn`, `try` and `gen`
    // included; only the contextual ones (`union`, `default`, ...) are identifiers.
    Keyword kw = t.keyword();
    if (kw == Keyword::Underscore)
      return SyntaxError{"expected identifier, found reserved identifier `_`", t.offset};
    if (kw != Keyword::None && kw < Keyword::Auto)
      return SyntaxError{"expected identifier, found keyword `" + std::string(buffer.text_of(t)) + "`", t.offset};
    std::string_view name = buffer.text_of(t);
    ident = t.raw_ident() ? name.substr(2) : name;
    return std::nullopt;
  });
}

std::optional<SyntaxError> parse_char_literal(std::string_view text, char32_t& value) {
  return parse_one_token(text, "character literal", [&](const TokenBuffer& buffer, const Token& t) -> std::optional<SyntaxError> {
    if (t.kind != TokenKind::Literal || t.literal() != LiteralKind::Char)
      return SyntaxError{"expected character literal", t.offset};
    if (t.suffix != 0) return SyntaxError{"suffixes on char literals are invalid", t.offset};
    value = char_value(buffer, t);
    return std::nullopt;
  });
}

}  // namespace syntax
