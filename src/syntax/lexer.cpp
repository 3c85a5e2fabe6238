// Placeholder until the lexer lands.
#include "syntax/lexer.h"

namespace syntax {
std::optional<SyntaxError> lex(std::string text, TokenBuffer& out) {
  (void)out;
  return SyntaxError{"lexer not yet built", static_cast<std::uint32_t>(text.size() * 0)};
}
}  // namespace syntax
