#pragma once
// UTF-8: decoding one code point, encoding, validation and lossy decoding. Decoding follows the
// Unicode "maximal subpart" practice that Rust's `String::from_utf8_lossy` uses: each maximal
// prefix of a well-formed sequence that cannot be completed counts as one invalid unit (one
// U+FFFD), and every other invalid byte counts alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct DecodedChar {
  char32_t value = kReplacementChar;  // U+FFFD when invalid
  std::uint32_t length = 1;           // bytes consumed, at least 1 when `pos` is inside the text
  bool valid = false;
};

// Decodes the code point starting at byte `pos` of `s` (`pos` < s.size()).
DecodedChar decode_char(std::string_view s, std::size_t pos);

// Appends the UTF-8 encoding of `c`; a surrogate or a value above U+10FFFF appends U+FFFD.
void append_utf8(std::string& out, char32_t c);
std::string encode_utf8(char32_t c);

// Length of the longest valid UTF-8 prefix of `s`: `s.size()` when the whole text is valid.
std::size_t valid_utf8_prefix(std::string_view s);
inline bool is_valid_utf8(std::string_view s) { return valid_utf8_prefix(s) == s.size(); }

// `s` with each maximal invalid subsequence replaced by U+FFFD.
std::string decode_utf8_lossy(std::string_view s);

}  // namespace text
