#pragma once
// Canonical text renderings of tokens.

#include <string>

#include "syntax/token.h"
#include "syntax/tree.h"

namespace syntax {

// Token-tree rendering: one space between neighbouring tokens, except after a punctuation
// character that is joint with the next; `(`/`[` groups without inner spaces; brace groups as
// `{ ` ... ` }` and an empty one as `{ }`. Literals and identifiers as written.
void render_tokens(const TokenBuffer& buffer, TokenRange range, std::string& out);
std::string render_tokens(const TokenBuffer& buffer, TokenRange range);

// A whole attribute: `#`, `!` for an inner one, then the bracket group, e.g.
// "# [kestrion_number (min = - 5 , max = 10)]". The tokens after the path keep their source
// spacing (joint punctuation stays together). A doc comment renders as `# [doc = "..."]`.
std::string render_attribute(const TokenBuffer& buffer, const Attribute& attr);

// Type text: the grammar's units (`::`, `->`, a lifetime) separated by single spaces, whatever the
// source spacing: `Vec<Vec<u8>>` gives "Vec < Vec < u8 > >". Tokens inside a macro's body keep
// their source spacing.
std::string type_text(const TokenBuffer& buffer, const Type& type);

}  // namespace syntax
