#pragma once
// Entry points of the Rust front end. Each returns the first problem found, or nothing on success.
// Every operation over a text must consume the whole text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/syntax_error.h"
#include "syntax/token.h"
#include "syntax/tree.h"

namespace syntax {

// A parsed source file: the token buffer owns the text that the tree's views refer to, and the
// arena the tree's nodes.
struct ParsedFile {
  TokenBuffer buffer;
  Arena arena;
  File file;
};

// Parses a whole source file: inner attributes, then items.
std::optional<SyntaxError> parse_file(std::string text, ParsedFile& out);

// Zero or more outer attributes (doc comments included).
struct ParsedAttributes {
  TokenBuffer buffer;
  Arena arena;
  List<Attribute> attrs;
};
std::optional<SyntaxError> parse_outer_attributes(std::string text, ParsedAttributes& out);

// One string literal (plain or raw); `value` receives its value after escape processing.
std::optional<SyntaxError> parse_string_literal(std::string_view text, std::string& value);
// One identifier that is not a keyword (a raw identifier counts, without its `r#`).
std::optional<SyntaxError> parse_identifier(std::string_view text, std::string& ident);
// One character literal; `value` receives the character.
std::optional<SyntaxError> parse_char_literal(std::string_view text, char32_t& value);

// A comma-separated list of simple paths filling a token range, e.g. the inside of a derive
// attribute's parentheses (a trailing comma is allowed). The paths' segment lists go to `arena`.
std::optional<SyntaxError> parse_path_list(const TokenBuffer& buffer, TokenRange range, Arena& arena,
                                           std::vector<SimplePath>& out);

}  // namespace syntax
