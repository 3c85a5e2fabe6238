#pragma once
// Unicode character properties and the white-space trimming that follows Rust's `str::trim`.
// ASCII is answered without a table lookup; other code points by binary search in the generated
// range tables (unicode_tables.cpp).

#include <string>
#include <string_view>

namespace text {

bool is_xid_start(char32_t c);          // XID_Start (an identifier's first character, `_` excluded)
bool is_xid_continue(char32_t c);       // XID_Continue
bool is_white_space(char32_t c);        // White_Space, as Rust's `char::is_whitespace`
bool is_pattern_white_space(char32_t c);  // Pattern_White_Space: what Rust source treats as blank
bool is_emoji(char32_t c);              // Emoji

// Remove Unicode White_Space at the ends of UTF-8 text. Invalid UTF-8 is never white space.
std::string_view trim(std::string_view s);
std::string_view trim_start(std::string_view s);
std::string_view trim_end(std::string_view s);
// The text without any of its Unicode White_Space characters.
std::string remove_white_space(std::string_view s);

}  // namespace text
