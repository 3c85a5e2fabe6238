#include "cli/line_buffer.h"

#include <cstdint>
#include <cstring>

#include "platform/streams.h"
#include "base/utf8.h"

namespace {

// Whether every byte of `bytes` is ASCII, eight at a time. Log lines are short and nearly always
// ASCII, which is valid UTF-8 without decoding a character.
bool is_ascii(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  if (n < 8) {
    unsigned char any = 0;
    for (std::size_t i = 0; i < n; ++i) any |= static_cast<unsigned char>(p[i]);
    return (any & 0x80) == 0;
  }
  std::uint64_t all = 0;
  std::uint64_t word;
  for (; n > 8; n -= 8, p += 8) {
    std::memcpy(&word, p, 8);
    all |= word;
  }
  std::memcpy(&word, p + n - 8, 8);  // the last eight bytes, overlapping the words before
  return ((all | word) & kHighBits) == 0;
}

}  // namespace

void flush_lines(LineBuffer& buffer) {
  if (buffer.pending.empty()) return;
  (void)platform::write_all(buffer.fd, buffer.pending);
  buffer.pending.clear();
}

void buffer_line(LineBuffer& buffer, std::string_view line) {
  if (buffer.pending.size() + line.size() + 1 > buffer.capacity) flush_lines(buffer);
  if (line.size() + 1 > buffer.capacity) {
    // Too large to gather: written straight from the caller's bytes; its line feed starts the
    // next block.
    (void)platform::write_all(buffer.fd, line);
    buffer.pending.push_back('\n');
    return;
  }
  if (buffer.pending.capacity() < buffer.capacity) buffer.pending.reserve(buffer.capacity);
  buffer.pending.append(line);
  buffer.pending.push_back('\n');
}

void buffer_part(LineBuffer& buffer, std::string_view part) {
  // A part of over half a block (the schema's log line comes in parts of about a block) is written
  // straight from the caller's bytes: copying it would buy at most one write.
  const bool direct = part.size() > buffer.capacity / 2;
  if (direct || buffer.pending.size() + part.size() > buffer.capacity) flush_lines(buffer);
  if (direct) {
    (void)platform::write_all(buffer.fd, part);
    return;
  }
  if (buffer.pending.capacity() < buffer.capacity) buffer.pending.reserve(buffer.capacity);
  buffer.pending.append(part);
}

void buffer_log_line(LineBuffer& buffer, std::string_view bytes) {
  if (is_ascii(bytes) || text::is_valid_utf8(bytes))
    buffer_line(buffer, bytes);
  else
    buffer_line(buffer, text::decode_utf8_lossy(bytes));
}
