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

// Input bytes escaped per step of `append_escaped`, into a buffer on the stack.
constexpr std::size_t kChunk = 1024;

static_assert(std::endian::native == std::endian::little, "the word test reads byte 0 as the lowest");
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes in `word` needs an escape: a byte equal to `"` or `\`, or below
// 0x20. Each test is the carry-based "has a zero byte" test: a borrow can only start at a byte
// that matches, so a word without one is never flagged.
bool needs_escape(std::uint64_t word) {
  const std::uint64_t quote = word ^ (kOnes * '"');
  const std::uint64_t backslash = word ^ (kOnes * '\\');
  const std::uint64_t zero_quote = (quote - kOnes) & ~quote;
  const std::uint64_t zero_backslash = (backslash - kOnes) & ~backslash;
  const std::uint64_t below_space = (word - kOnes * 0x20) & ~word;
  return ((zero_quote | zero_backslash | below_space) & kHighBits) != 0;
}

// Writes the escaped bytes of `text` (no quotes) at `dest`, which has room for six bytes per
// byte of `text` and eight more; returns the end of what was written.
char* write_escaped(char* dest, std::string_view text) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = in + text.size();
  // Runs without escapes (indentation, names) move a word at a time; a word that holds an escape
  // goes byte by byte through the table, without a branch per byte.
  while (end - in >= 8) {
    std::uint64_t word;
    std::memcpy(&word, in, 8);
    if (!needs_escape(word)) {
      std::memcpy(dest, in, 8);
      dest += 8;
    } else {
      for (int k = 0; k < 8; ++k) {
        const Form& form = kForms[in[k]];
        std::memcpy(dest, &form, 8);
        dest += form.length;
      }
    }
    in += 8;
  }
  for (; in != end; ++in) {
    const Form& form = kForms[*in];
    std::memcpy(dest, &form, 8);
    dest += form.length;
  }
  return dest;
}

}  // namespace

namespace {

// Escapes `text` a step at a time into a buffer with room for the worst case, then appends; a
// short text (every key and value of the writers) costs one append, the quotes included when
// `quoted`.
void append_escaped(std::string& out, std::string_view text, bool quoted) {
  char buffer[json_string_room(kChunk)];
  char* at = buffer;
  if (quoted) *at++ = '"';
  for (;;) {
    const std::string_view chunk = text.substr(0, kChunk);
    text.remove_prefix(chunk.size());
    at = write_escaped(at, chunk);
    if (text.empty()) break;
    out.append(buffer, static_cast<std::size_t>(at - buffer));
    at = buffer;
  }
  if (quoted) *at++ = '"';
  out.append(buffer, static_cast<std::size_t>(at - buffer));
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) { append_escaped(out, text, true); }

void append_json_escaped(std::string& out, std::string_view text) { append_escaped(out, text, false); }

char* write_json_string(char* dest, std::string_view text) {
  *dest++ = '"';
  dest = write_escaped(dest, text);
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
