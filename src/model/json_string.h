#pragma once
// The JSON string form every output text uses: `"` and `\` are escaped, characters below U+0020
// are escaped (short forms for \b \t \n \f \r, `\u00xx` with lowercase hex otherwise), and every
// other byte, including `/`, U+007F and all non-ASCII UTF-8, is copied unchanged.

#include <cstddef>
#include <string>
#include <string_view>

// Appends `text` as a quoted JSON string.
void append_json_string(std::string& out, std::string_view text);
std::string json_string(std::string_view text);


// Bytes of the quoted form of `text`.
std::size_t json_string_size(std::string_view text);

// Room that `write_json_string` needs for a text of `size` bytes: the worst case (every byte as
// `\u00xx`), the quotes, and slack for stores of eight bytes at a time.
constexpr std::size_t json_string_room(std::size_t size) { return 6 * size + 2 + 8; }

// Writes the quoted form of `text` at `dest`, which has json_string_room(text.size()) bytes, and
// returns the end of what it wrote.
char* write_json_string(char* dest, std::string_view text);
// The same without the quotes (room: json_string_room(text.size()) - 2 bytes): a long text can be
// written in pieces.
char* write_json_escaped(char* dest, std::string_view text);
