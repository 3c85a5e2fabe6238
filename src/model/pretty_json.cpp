#include "model/pretty_json.h"

#include <algorithm>
#include <charconv>

void TextSink::flush() {
  text.append(block, static_cast<std::size_t>(at - block));
  at = block;
}

bool TextSink::flush_for(std::size_t n) {
  flush();
  return n <= sizeof block;
}

void TextSink::deep_line_start(bool comma, std::size_t spaces) {
  const std::string_view line_start = pretty_json_detail::kLineStart;
  put(line_start.data() + (comma ? 0 : 1), comma ? 2 : 1);
  const std::string_view all_spaces = line_start.substr(2);
  while (spaces > 0) {
    const std::size_t n = std::min(spaces, all_spaces.size());
    put(all_spaces.data(), n);
    spaces -= n;
  }
}

template <class Sink>
void BasicPrettyJson<Sink>::integer(std::int64_t value) {
  start_value();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.put(digits, static_cast<std::size_t>(end - digits));
}

template void BasicPrettyJson<TextSink>::integer(std::int64_t);
template void BasicPrettyJson<ByteCount>::integer(std::int64_t);
