/*
 * Decodes, validates and encodes UTF-8 by Unicode's table of well-formed byte sequences. lead_info
 * gives each lead byte its sequence length and the allowed range of its second byte, and
 * decode_char uses it to stop at the first byte that breaks a sequence, so the bytes it consumes
 * form the maximal subpart. valid_utf8_prefix skips ASCII a word at a time and hands other bytes
 * to decode_char, and decode_utf8_lossy copies the valid runs it finds, putting one U+FFFD for
 * each invalid unit.
 */
#include "base/utf8.h"

#include <cstring>

namespace text {
namespace {

// The valid range of the second byte of a sequence depends on its lead byte (Unicode Table 3-7);
// every later continuation byte is 80..BF.
struct LeadInfo {
  std::uint8_t length;  // 0 for a byte that cannot start a sequence
  std::uint8_t second_lo;
  std::uint8_t second_hi;
};

LeadInfo lead_info(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  // Bytes 80..BF are continuation bytes, and C0 and C1 would only start overlong two-byte forms.
  if (b < 0xC2) return {0, 0, 0};
  if (b < 0xE0) return {2, 0x80, 0xBF};
  // Below E0 A0 a three-byte form is overlong, and ED with a second byte above 9F would encode the
  // surrogates D800..DFFF.
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b < 0xF0) return {3, 0x80, 0xBF};
  // F0 with a second byte below 90 is overlong, F4 above 8F passes U+10FFFF, and F5..FF fall
  // through to length 0.
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b < 0xF4) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

DecodedChar decode_char(std::string_view s, std::size_t pos) {
  unsigned char b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {b0, 1, true};
  LeadInfo info = lead_info(b0);
  if (info.length == 0) return {kReplacementChar, 1, false};
  // The lead byte keeps its low 7 - length bits: 0x7F >> 2 = 0x1F for a two-byte lead, 0x7F >> 4 =
  // 0x07 for a four-byte lead.
  char32_t value = b0 & (0x7F >> info.length);
  std::uint32_t n = 1;
  for (; n < info.length; ++n) {
    // A truncated or broken sequence consumes the `n` bytes already accepted, so "E2 82 41" yields
    // one invalid unit of length 2, and 41 is then decoded on its own.
    if (pos + n >= s.size()) return {kReplacementChar, n, false};
    unsigned char b = static_cast<unsigned char>(s[pos + n]);
    unsigned char lo = n == 1 ? info.second_lo : 0x80;
    unsigned char hi = n == 1 ? info.second_hi : 0xBF;
    if (b < lo || b > hi) return {kReplacementChar, n, false};
    value = (value << 6) | (b & 0x3F);
  }
  return {value, n, true};
}

void append_utf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode_utf8(char32_t c) {
  std::string out;
  append_utf8(out, c);
  return out;
}

std::size_t valid_utf8_prefix(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    // Skip ASCII 32 and then eight bytes at a time: source text and log lines are mostly ASCII,
    // and the schema's log line alone is tens of megabytes.
    while (i + 32 <= n) {
      std::uint64_t words[4];
      std::memcpy(words, s.data() + i, 32);
      // ORing the four words tests the top bit of all 32 bytes at once; a set bit only says some
      // byte is non-ASCII, and the byte-level code below finds it.
      if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0) break;
      i += 32;
    }
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if ((word & 0x8080808080808080ULL) != 0) break;
      i += 8;
    }
    if (i >= n) break;
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    DecodedChar d = decode_char(s, i);
    // The returned offset is that of the invalid unit's first byte, not of the byte that failed.
    if (!d.valid) return i;
    i += d.length;
  }
  return n;
}

std::string decode_utf8_lossy(std::string_view s) {
  std::size_t valid = valid_utf8_prefix(s);
  if (valid == s.size()) return std::string(s);
  std::string out(s.substr(0, valid));
  // The extra room covers replacements growing the text, since a one-byte invalid unit becomes the
  // three bytes of U+FFFD.
  out.reserve(s.size() + 16);
  std::size_t i = valid;
  while (i < s.size()) {
    // Each pass copies the next valid run, then replaces exactly the bytes decode_char counts as
    // one invalid unit, so "E2 82 41" becomes U+FFFD followed by "A".
    std::size_t run = valid_utf8_prefix(s.substr(i));
    out.append(s.substr(i, run));
    i += run;
    if (i >= s.size()) break;
    DecodedChar d = decode_char(s, i);
    append_utf8(out, kReplacementChar);
    i += d.length;
  }
  return out;
}

}  // namespace text
