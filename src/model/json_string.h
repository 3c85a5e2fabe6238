#pragma once
// The JSON string form every output text uses: `"` and `\` are escaped, characters below U+0020
// are escaped (short forms for \b \t \n \f \r, `\u00xx` with lowercase hex otherwise), and every
// other byte, including `/`, U+007F and all non-ASCII UTF-8, is copied unchanged.

#include <cstddef>
#include <string>
#include <string_view>

// Bytes of the quoted JSON string form of `text`.
std::size_t json_string_size(std::string_view text);

// Writes the quoted form of `text` at `dest`, which has room for json_string_size(text) bytes;
// returns the position after the closing quote.
char* write_json_string(char* dest, std::string_view text);

// Appends `text` as a quoted JSON string.
void append_json_string(std::string& out, std::string_view text);
std::string json_string(std::string_view text);
