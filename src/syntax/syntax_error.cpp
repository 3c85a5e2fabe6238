/*
 * Turns a byte offset into the 1-based line and character column shown with an error, by scanning
 * the text from its start.
 */
#include "syntax/syntax_error.h"

namespace syntax {

LineColumn line_column(std::string_view text, std::uint32_t offset) {
  LineColumn at;
  // An offset past the end is clamped, giving the position just after the last character.
  if (offset > text.size()) offset = static_cast<std::uint32_t>(text.size());
  for (std::uint32_t i = 0; i < offset; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++at.line;
      at.column = 1;
    } else if ((c & 0xC0) != 0x80) {  // count characters, not continuation bytes
      ++at.column;
    }
  }
  return at;
}

}  // namespace syntax
