#pragma once
// The lexer: UTF-8 source text to a token buffer with matched delimiters.

#include <optional>
#include <string>
#include <string_view>

#include "syntax/syntax_error.h"
#include "syntax/token.h"

namespace syntax {

// Lexes `text` into `out` (which takes ownership of the text). A leading byte order mark and a
// leading shebang line (one not starting `#![`) are skipped. Comments are dropped, doc comments
// become DocComment tokens. Fails on the first lexical problem or unbalanced delimiter.
std::optional<SyntaxError> lex(std::string text, TokenBuffer& out);

// The same over a text the caller keeps alive for as long as `out` is used (no copy is made).
std::optional<SyntaxError> lex_borrowed(std::string_view text, TokenBuffer& out);

}  // namespace syntax
