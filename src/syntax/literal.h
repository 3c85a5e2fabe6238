#pragma once
// Values of literal tokens after escape processing. The lexer has already checked each literal, so
// these only decode.

#include <string>
#include <string_view>

#include "syntax/token.h"

namespace syntax {

// The value of a Str or RawStr literal (for ByteStr/RawByteStr/CStr/RawCStr: their bytes as text).
std::string string_value(const TokenBuffer& buffer, const Token& literal);
// The value of a Char literal, as a code point.
char32_t char_value(const TokenBuffer& buffer, const Token& literal);

// An Integer literal: its value in decimal digits (any size) and its suffix (`u8`), possibly empty.
struct IntegerValue {
  std::string digits;
  std::string_view suffix;
};
IntegerValue integer_value(const TokenBuffer& buffer, const Token& literal);

// The text of a doc comment token after its opening marker (`///`, `//!`) or between the block
// markers (`/**` ... `*/`), line breaks kept (a CRLF reads as LF, as in literals).
std::string doc_comment_text(const TokenBuffer& buffer, const Token& doc);

}  // namespace syntax
