#include "model/json_string.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Bytes each input byte adds to the output beyond itself: 0 for a byte copied as it is, 1 for the
// two-character escapes, 5 for `\u00xx`.
constexpr std::array<std::uint8_t, 256> kExtra = [] {
  std::array<std::uint8_t, 256> extra{};
  for (int c = 0; c < 0x20; ++c) extra[c] = 5;
  for (unsigned char c : {'\b', '\t', '\n', '\f', '\r', '"', '\\'}) extra[c] = 1;
  return extra;
}();

static_assert(std::endian::native == std::endian::little, "the word scan takes byte 0 as the lowest");

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of a byte of the result is set for each byte of `word` that needs an escape; the
// lowest set bit marks the first such byte exactly (higher ones may be spurious).
std::uint64_t escape_mask(std::uint64_t word) {
  const std::uint64_t quote = word ^ (kOnes * '"');
  const std::uint64_t backslash = word ^ (kOnes * '\\');
  const std::uint64_t zero_quote = (quote - kOnes) & ~quote;
  const std::uint64_t zero_backslash = (backslash - kOnes) & ~backslash;
  const std::uint64_t below_space = word - kOnes * 0x20;
  return (zero_quote | zero_backslash | below_space) & ~word & kHighBits;
}

char* write_escape(char* out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  *out++ = '\\';
  switch (c) {
    case '"': *out++ = '"'; break;
    case '\\': *out++ = '\\'; break;
    case '\b': *out++ = 'b'; break;
    case '\t': *out++ = 't'; break;
    case '\n': *out++ = 'n'; break;
    case '\f': *out++ = 'f'; break;
    case '\r': *out++ = 'r'; break;
    default:
      std::memcpy(out, "u00", 3);
      out[3] = kHex[c >> 4];
      out[4] = kHex[c & 0xF];
      out += 5;
  }
  return out;
}

}  // namespace

std::size_t json_string_size(std::string_view text) {
  std::size_t extra = 0;
  for (char c : text) extra += kExtra[static_cast<unsigned char>(c)];
  return text.size() + extra + 2;
}

char* write_json_string(char* dest, std::string_view text) {
  *dest++ = '"';
  const char* in = text.data();
  const char* const end = in + text.size();
  // Eight bytes at a time while they hold nothing to escape. Writing a whole word before an escape
  // stays inside `dest`: at least eight more input bytes, each at least one output byte, remain.
  while (end - in >= 8) {
    std::uint64_t word;
    std::memcpy(&word, in, 8);
    std::memcpy(dest, in, 8);
    const std::uint64_t mask = escape_mask(word);
    if (mask == 0) {
      in += 8;
      dest += 8;
      continue;
    }
    const int plain = __builtin_ctzll(mask) / 8;
    in += plain;
    dest = write_escape(dest + plain, static_cast<unsigned char>(*in++));
  }
  for (; in != end; ++in) {
    const unsigned char c = static_cast<unsigned char>(*in);
    if (kExtra[c] == 0)
      *dest++ = static_cast<char>(c);
    else
      dest = write_escape(dest, c);
  }
  *dest++ = '"';
  return dest;
}

void append_json_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + json_string_size(text));
  write_json_string(out.data() + start, text);
}

std::string json_string(std::string_view text) {
  std::string out;
  append_json_string(out, text);
  return out;
}
