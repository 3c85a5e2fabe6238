#pragma once
// The JSON string form every output text uses: `"` and `\` are escaped, characters below U+0020
// are escaped (short forms for \b \t \n \f \r, `\u00xx` with lowercase hex otherwise), and every
// other byte, including `/`, U+007F and all non-ASCII UTF-8, is copied unchanged.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Room that `write_json_escaped_twice` needs for a text of `size` bytes: seven bytes per byte
// (`\\u00xx`) and the slack.
constexpr std::size_t json_escaped_twice_room(std::size_t size) { return 7 * size + 8; }

// Writes `text` escaped twice, as it appears when its quoted form is itself put in a JSON string
// (`a"b` becomes `a\\\"b`; the quotes of the inner form are the caller's, as `\"`): a JSON text
// written this way goes into another one without being escaped a second time.
char* write_json_escaped_twice(char* dest, std::string_view text);

namespace json_string_detail {
// Whether any byte of `word` needs an escape: a byte equal to `"` or `\`, or below 0x20; with
// `ascii_only`, also a byte of 0x80 or above. Each test is the carry-based "has a zero byte"
// test: a borrow can only start at a byte that matches, so a word without one is never flagged.
template <class Word>
constexpr bool needs_escape(Word word, bool ascii_only = false) {
  constexpr Word kOnes = static_cast<Word>(0x0101010101010101ULL);
  constexpr Word kHighBits = static_cast<Word>(0x8080808080808080ULL);
  const Word quote = word ^ (kOnes * '"');
  const Word backslash = word ^ (kOnes * '\\');
  const Word zero_quote = (quote - kOnes) & ~quote;
  const Word zero_backslash = (backslash - kOnes) & ~backslash;
  const Word below_space = (word - kOnes * 0x20) & ~word;
  const Word non_ascii = ascii_only ? word : Word{0};
  return ((zero_quote | zero_backslash | below_space | non_ascii) & kHighBits) != 0;
}

#if defined(__SSE2__)
// The bytes of a 16-byte block that need an escape (with `ascii_only`, also those of 0x80 or
// above), one bit each: bit i for byte i.
[[gnu::always_inline]] inline unsigned escape_mask(__m128i block, bool ascii_only = false) {
  const __m128i quote = _mm_cmpeq_epi8(block, _mm_set1_epi8('"'));
  const __m128i backslash = _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'));
  const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1f)), _mm_set1_epi8(0x1f));
  const __m128i any = _mm_or_si128(_mm_or_si128(quote, backslash), control);
  return static_cast<unsigned>(_mm_movemask_epi8(ascii_only ? _mm_or_si128(any, block) : any));
}
#endif
}  // namespace json_string_detail

// Copies `text` to `dest` when it is at most 16 bytes and no byte of it needs an escape (with
// `kAsciiOnly`, also when all its bytes are ASCII): most names and values are short and plain, and
// this costs a few word moves. Otherwise false; `dest` (room for 16 bytes) may have been written.
// A text of 8 to 16 bytes is read as two overlapping words, one of 4 to 7 as two overlapping
// halves of one word, and the shortest through its first, middle and last bytes.
template <bool kAsciiOnly>
[[gnu::always_inline]] inline bool copy_short_plain(char* dest, std::string_view text) {
  using json_string_detail::needs_escape;
  const char* in = text.data();
  const std::size_t n = text.size();
  if (n >= 8) {
    if (n > 16) return false;
    std::uint64_t head;
    std::uint64_t tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + n - 8, 8);
#if defined(__SSE2__)
    const __m128i both = _mm_set_epi64x(static_cast<long long>(tail), static_cast<long long>(head));
    if (json_string_detail::escape_mask(both, kAsciiOnly) != 0) return false;
#else
    if (needs_escape(head, kAsciiOnly) || needs_escape(tail, kAsciiOnly)) return false;
#endif
    std::memcpy(dest, &head, 8);
    std::memcpy(dest + n - 8, &tail, 8);
    return true;
  }
  if (n >= 4) {
    std::uint32_t head;
    std::uint32_t tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + n - 4, 4);
    if (needs_escape(std::uint64_t{head} | (std::uint64_t{tail} << 32), kAsciiOnly)) return false;
    std::memcpy(dest, &head, 4);
    std::memcpy(dest + n - 4, &tail, 4);
    return true;
  }
  if (n == 0) return true;
  // One to three bytes: the first, the middle and the last cover them all; the fourth byte of
  // the tested word is a plain letter.
  const auto first = static_cast<unsigned char>(in[0]);
  const auto middle = static_cast<unsigned char>(in[n / 2]);
  const auto last = static_cast<unsigned char>(in[n - 1]);
  const std::uint32_t word = first | (std::uint32_t{middle} << 8) | (std::uint32_t{last} << 16) | (std::uint32_t{'a'} << 24);
  if (needs_escape(word, kAsciiOnly)) return false;
  dest[0] = static_cast<char>(first);
  dest[n / 2] = static_cast<char>(middle);
  dest[n - 1] = static_cast<char>(last);
  return true;
}
