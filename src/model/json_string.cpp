#include "model/json_string.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>


namespace {

// The output form of each byte, padded to eight bytes so that any form is one fixed-size copy;
// the last byte holds the form's length.
struct Form {
  char bytes[7];
  std::uint8_t length;
};
static_assert(sizeof(Form) == 8);

constexpr std::array<Form, 256> kForms = [] {
  constexpr char kHex[] = "0123456789abcdef";
  std::array<Form, 256> forms{};
  for (int c = 0; c < 256; ++c) forms[c] = {{static_cast<char>(c)}, 1};
  for (int c = 0; c < 0x20; ++c) forms[c] = {{'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]}, 6};
  const std::pair<char, char> short_forms[] = {{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'},
                                               {'\n', 'n'}, {'\f', 'f'},   {'\r', 'r'}};
  for (const auto& [c, letter] : short_forms) forms[static_cast<unsigned char>(c)] = {{'\\', letter}, 2};
  return forms;
}();

// The form of each byte escaped twice, for a JSON text written inside a JSON string: the form
// above, escaped again. Only its backslashes and quotes change, so the longest form, `\\u00xx`,
// still fits in seven bytes. The bytes that need an escape are the same in both tables.
constexpr std::array<Form, 256> kFormsTwice = [] {
  std::array<Form, 256> forms{};
  for (int c = 0; c < 256; ++c) {
    const Form& once = kForms[c];
    Form& twice = forms[c];
    for (int k = 0; k < once.length; ++k) {
      const Form& again = kForms[static_cast<unsigned char>(once.bytes[k])];
      for (int j = 0; j < again.length; ++j) twice.bytes[twice.length++] = again.bytes[j];
    }
  }
  return forms;
}();

// Input bytes escaped per step of `append_quoted`, into a buffer on the stack.
constexpr std::size_t kChunk = 1024;

using json_string_detail::needs_escape;

// A text of 4 to 16 bytes without escapes, copied as two overlapping words of the largest size
// that fits; false (nothing written) when the text holds an escape.
template <class Word>
bool copy_plain_short(char* dest, const unsigned char* in, std::size_t n) {
  Word head;
  Word tail;
  std::memcpy(&head, in, sizeof head);
  std::memcpy(&tail, in + n - sizeof tail, sizeof tail);
  if (needs_escape(head) || needs_escape(tail)) return false;
  std::memcpy(dest, &head, sizeof head);
  std::memcpy(dest + n - sizeof tail, &tail, sizeof tail);
  return true;
}

// Stores the form of `c` at `dest` (eight bytes written, its length kept); returns its end.
template <const std::array<Form, 256>& kTable>
char* put_form(char* dest, unsigned char c) {
  const Form& form = kTable[c];
  std::memcpy(dest, &form, 8);
  return dest + form.length;
}

#if defined(__SSE2__)
using json_string_detail::escape_mask;

// Copies the `n` (at most 16) bytes at `from` to `dest` in eight-byte stores.
void put_run(char* dest, const unsigned char* from, unsigned n) {
  std::memcpy(dest, from, 8);
  if (n > 8) std::memcpy(dest + 8, from + 8, 8);
}
#endif

// Writes the escaped bytes of `text` (no quotes) at `dest`, which has room for L bytes per byte
// of `text` and eight more, L being the table's longest form (6, or 7 for the twice-escaped
// table); returns the end of what was written. Every store stays inside that room: before input
// byte k, at most L*k bytes are written, and no store is longer than the slack plus L bytes per
// input byte still to come.
template <const std::array<Form, 256>& kTable>
char* write_escaped(char* dest, std::string_view text) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = in + text.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time: a block without escapes is one store; in one with escapes, the runs
  // between them are copied from a padded copy of the block, so no load reads past the text.
  while (end - in >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), block);
    unsigned bits = escape_mask(block);
    if (bits == 0) {
      in += 16;
      dest += 16;
      continue;
    }
    alignas(16) unsigned char copy[32];
    _mm_store_si128(reinterpret_cast<__m128i*>(copy), block);
    _mm_store_si128(reinterpret_cast<__m128i*>(copy + 16), _mm_setzero_si128());
    unsigned from = 0;
    do {
      const unsigned at = static_cast<unsigned>(std::countr_zero(bits));
      put_run(dest, copy + from, at - from);
      dest = put_form<kTable>(dest + (at - from), copy[at]);
      from = at + 1;
      bits &= bits - 1;
    } while (bits != 0);
    put_run(dest, copy + from, 16 - from);
    dest += 16 - from;
    in += 16;
  }
#else
  // Eight bytes at a time: a word without escapes is one store; one with escapes goes byte by
  // byte through the table, without a branch per byte.
  while (end - in >= 8) {
    std::uint64_t word;
    std::memcpy(&word, in, 8);
    if (!needs_escape(word)) {
      std::memcpy(dest, in, 8);
      dest += 8;
    } else {
      for (int k = 0; k < 8; ++k) dest = put_form<kTable>(dest, in[k]);
    }
    in += 8;
  }
#endif
  // The rest, most often a whole short name or value: without escapes it is two word copies.
  const auto rest = static_cast<std::size_t>(end - in);
  if (rest >= 8 ? copy_plain_short<std::uint64_t>(dest, in, rest)
                : rest >= 4 && copy_plain_short<std::uint32_t>(dest, in, rest))
    return dest + rest;
  for (; in != end; ++in) dest = put_form<kTable>(dest, *in);
  return dest;
}

// Escapes `text` a step at a time into a buffer with room for the worst case, then appends; a
// short text costs one append, the quotes included.
void append_quoted(std::string& out, std::string_view text) {
  char buffer[json_string_room(kChunk)];
  char* at = buffer;
  *at++ = '"';
  for (;;) {
    const std::string_view chunk = text.substr(0, kChunk);
    text.remove_prefix(chunk.size());
    at = write_escaped<kForms>(at, chunk);
    if (text.empty()) break;
    out.append(buffer, static_cast<std::size_t>(at - buffer));
    at = buffer;
  }
  *at++ = '"';
  out.append(buffer, static_cast<std::size_t>(at - buffer));
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) { append_quoted(out, text); }

char* write_json_escaped(char* dest, std::string_view text) { return write_escaped<kForms>(dest, text); }

char* write_json_escaped_twice(char* dest, std::string_view text) { return write_escaped<kFormsTwice>(dest, text); }

char* write_json_string(char* dest, std::string_view text) {
  *dest++ = '"';
  dest = write_escaped<kForms>(dest, text);
  *dest++ = '"';
  return dest;
}

std::size_t json_string_size(std::string_view text) {
  std::size_t size = text.size() + 2;
  for (char c : text) size += kForms[static_cast<unsigned char>(c)].length - 1u;
  return size;
}

std::string json_string(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  append_json_string(out, text);
  return out;
}
