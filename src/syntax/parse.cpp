// Placeholder until the parser entry points land.
#include "syntax/parse.h"

namespace syntax {
std::optional<SyntaxError> parse_file(std::string, ParsedFile&) { return SyntaxError{"not yet built", 0}; }
std::optional<SyntaxError> parse_outer_attributes(std::string, ParsedAttributes&) { return SyntaxError{"not yet built", 0}; }
std::optional<SyntaxError> parse_path_list(const TokenBuffer&, TokenRange, std::vector<SimplePath>&) { return SyntaxError{"not yet built", 0}; }
}  // namespace syntax
