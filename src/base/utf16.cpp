/*
 * Converts between possibly ill-formed UTF-16 and UTF-8 one code point at a time, using
 * decode_char and append_utf8 from the UTF-8 code; because append_utf8 turns any surrogate value
 * into U+FFFD, a lone surrogate passed straight to it comes out as U+FFFD.
 */
#include "base/utf16.h"

#include "base/utf8.h"

namespace text {

std::string utf16_to_utf8_lossy(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t unit = s[i];
    // A high surrogate pairs only with an immediately following low one: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = U+1F600, and the extra increment skips the low unit.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00));
      ++i;
    } else {
      append_utf8(out, unit);  // a lone surrogate appends U+FFFD
    }
  }
  return out;
}

std::u16string utf8_to_utf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const DecodedChar d = decode_char(s, i);
    const char32_t c = d.valid ? d.value : kReplacementChar;
    // Code points from U+10000 up are split back into a pair: U+1F600 gives 0xF600 >> 10 = 0x3D,
    // so D83D, and 0xF600 & 0x3FF = 0x200, so DE00.
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += d.length;
  }
  return out;
}

}  // namespace text
