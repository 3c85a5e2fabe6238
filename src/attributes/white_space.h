#pragma once
// Unicode White_Space over UTF-8 text, as Rust's `char::is_whitespace` and `str::trim` define it.
// Bytes that do not start a valid UTF-8 sequence are never whitespace.
// TODO(attr-args): replace with the shared helpers of src/text/utf8.h once they land.

#include <cstddef>
#include <string>
#include <string_view>

namespace white_space {

inline bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Length in bytes of the whitespace character that starts at `i`, or 0.
inline std::size_t white_space_at(std::string_view t, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return is_white_space(c) ? 1 : 0;
  if (c == 0xC2 && i + 1 < t.size()) return (b(i + 1) == 0x85 || b(i + 1) == 0xA0) ? 2 : 0;
  if ((c == 0xE1 || c == 0xE2 || c == 0xE3) && i + 2 < t.size()) {
    char32_t cp = (char32_t(c & 0x0F) << 12) | (char32_t(b(i + 1) & 0x3F) << 6) | char32_t(b(i + 2) & 0x3F);
    bool continuation = (b(i + 1) & 0xC0) == 0x80 && (b(i + 2) & 0xC0) == 0x80;
    return continuation && is_white_space(cp) ? 3 : 0;
  }
  return 0;
}

// Length in bytes of the whitespace character that ends just before `end`, or 0.
inline std::size_t white_space_before(std::string_view t, std::size_t end) {
  for (std::size_t len = 1; len <= 3 && len <= end; ++len) {
    if (white_space_at(t, end - len) == len) return len;
  }
  return 0;
}

inline std::string_view trim(std::string_view t) {
  std::size_t begin = 0;
  std::size_t end = t.size();
  while (begin < end) {
    std::size_t n = white_space_at(t, begin);
    if (n == 0) break;
    begin += n;
  }
  while (end > begin) {
    std::size_t n = white_space_before(t.substr(0, end), end);
    if (n == 0) break;
    end -= n;
  }
  return t.substr(begin, end - begin);
}

inline std::string remove_white_space(std::string_view t) {
  std::string out;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t n = white_space_at(t, i);
    if (n == 0) {
      out += t[i];
      ++i;
    } else {
      i += n;
    }
  }
  return out;
}

}  // namespace white_space
