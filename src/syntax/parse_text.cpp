// Placeholder until the single-token parse operations land.
#include "syntax/parse.h"

namespace syntax {
std::optional<SyntaxError> parse_string_literal(std::string_view, std::string&) { return SyntaxError{"not yet built", 0}; }
std::optional<SyntaxError> parse_identifier(std::string_view, std::string&) { return SyntaxError{"not yet built", 0}; }
std::optional<SyntaxError> parse_char_literal(std::string_view, char32_t&) { return SyntaxError{"not yet built", 0}; }
}  // namespace syntax
