#include "model/pretty_json.h"

#include <charconv>

template <class Sink>
void BasicPrettyJson<Sink>::integer(std::int64_t value) {
  start_value();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.put(digits, static_cast<std::size_t>(end - digits));
}

template void BasicPrettyJson<TextSink>::integer(std::int64_t);
template void BasicPrettyJson<ByteCount>::integer(std::int64_t);
