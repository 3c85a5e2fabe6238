// Placeholder until literal decoding lands.
#include "syntax/literal.h"

namespace syntax {
std::string string_value(const TokenBuffer&, const Token&) { return {}; }
char32_t char_value(const TokenBuffer&, const Token&) { return 0; }
IntegerValue integer_value(const TokenBuffer&, const Token&) { return {}; }
std::string_view doc_comment_text(const TokenBuffer&, const Token&) { return {}; }
}  // namespace syntax
