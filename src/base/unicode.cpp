#include "base/unicode.h"

#include <algorithm>

#include "base/unicode_tables.h"
#include "base/utf8.h"

namespace text {
namespace {

bool in_table(const CodePointTable& table, char32_t c) {
  const CodePointRange* end = table.ranges + table.size;
  // The first range whose last code point is not below `c` is the only one that can hold it.
  const CodePointRange* it =
      std::lower_bound(table.ranges, end, c, [](const CodePointRange& r, char32_t v) { return r.last < v; });
  return it != end && it->first <= c;
}

bool is_ascii_white_space(char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

}  // namespace

bool is_xid_start(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return in_table(kXidStart, c);
}

bool is_xid_continue(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  return in_table(kXidContinue, c);
}

bool is_white_space(char32_t c) {
  if (c < 0x80) return is_ascii_white_space(c);
  return in_table(kWhiteSpace, c);
}

bool is_pattern_white_space(char32_t c) {
  if (c < 0x80) return is_ascii_white_space(c);
  return in_table(kPatternWhiteSpace, c);
}

bool is_emoji(char32_t c) { return in_table(kEmoji, c); }

std::string_view trim_start(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (!is_ascii_white_space(b)) break;
      ++i;
      continue;
    }
    DecodedChar d = decode_char(s, i);
    if (!d.valid || !is_white_space(d.value)) break;
    i += d.length;
  }
  return s.substr(i);
}

std::string_view trim_end(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0) {
    unsigned char b = static_cast<unsigned char>(s[end - 1]);
    if (b < 0x80) {
      if (!is_ascii_white_space(b)) break;
      --end;
      continue;
    }
    // Step back to the start of the last code point (at most four bytes) and decode it forward,
    // so that a stray continuation byte is never taken for white space.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    DecodedChar d = decode_char(s, start);
    if (!d.valid || start + d.length != end || !is_white_space(d.value)) break;
    end = start;
  }
  return s.substr(0, end);
}

std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

std::string remove_white_space(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    std::string_view rest = trim_start(s.substr(i));
    i = s.size() - rest.size();
    if (i == s.size()) break;
    // Copy one code point (or one invalid byte) that is not white space.
    std::size_t length = 1;
    if (static_cast<unsigned char>(s[i]) >= 0x80) {
      DecodedChar d = decode_char(s, i);
      if (d.valid) length = d.length;
    }
    out.append(s, i, length);
    i += length;
  }
  return out;
}

}  // namespace text
