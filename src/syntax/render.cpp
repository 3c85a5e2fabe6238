// Placeholder until the renderings land.
#include "syntax/render.h"

namespace syntax {
void render_tokens(const TokenBuffer&, TokenRange, std::string&) {}
std::string render_tokens(const TokenBuffer&, TokenRange) { return {}; }
std::string render_attribute(const TokenBuffer&, const Attribute&) { return {}; }
std::string type_text(const TokenBuffer&, const Type&) { return {}; }
}  // namespace syntax
