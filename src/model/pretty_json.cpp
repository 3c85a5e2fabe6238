#include "model/pretty_json.h"

#include <charconv>

#include "model/json_string.h"

namespace {
// ",\n" and the indent of the deepest level most texts reach, so that a line start is one piece.
constexpr std::string_view kLineStart =
    ",\n                                                                                                "
    "                                                                                                ";
constexpr std::string_view kSpaces = kLineStart.substr(2);
}  // namespace

void TextSink::put_spaces(std::size_t n) {
  for (; n > kSpaces.size(); n -= kSpaces.size()) put(kSpaces.data(), kSpaces.size());
  put(kSpaces.data(), n);
}

void TextSink::put_quoted(std::string_view value) {
  if (json_string_room(value.size()) > sizeof block - used) {
    flush();
    if (json_string_room(value.size()) > sizeof block) {
      append_json_string(text, value);
      return;
    }
  }
  used = static_cast<std::size_t>(write_json_string(block + used, value) - block);
}

// A line feed (after a comma when `comma`) and the indent of the current depth.
template <class Sink>
void BasicPrettyJson<Sink>::indent(bool comma) {
  const std::size_t spaces = 2 * open.size();
  const std::string_view line_start = comma ? kLineStart : kLineStart.substr(1);
  const std::size_t head = comma ? 2 : 1;  // ",\n" or "\n"
  if (spaces <= kSpaces.size()) {
    out.put(line_start.data(), head + spaces);
  } else {
    out.put(line_start.data(), head);
    out.put_spaces(spaces);
  }
}

template <class Sink>
void BasicPrettyJson<Sink>::start_item() {
  if (open.empty()) return;  // the top-level value has no prefix
  indent(open.back() != 0);
  open.back() = 1;
}

template <class Sink>
void BasicPrettyJson<Sink>::start_value() {
  if (after_key_)
    after_key_ = false;
  else
    start_item();
}

template <class Sink>
void BasicPrettyJson<Sink>::key(std::string_view name) {
  start_item();
  out.put_quoted(name);
  out.put(": ", 2);
  after_key_ = true;
}

template <class Sink>
void BasicPrettyJson<Sink>::open_container(char bracket) {
  start_value();
  out.put(&bracket, 1);
  open.push_back(0);
}

template <class Sink>
void BasicPrettyJson<Sink>::close_container(char bracket) {
  const bool had_items = open.back() != 0;
  open.pop_back();
  if (had_items) indent(false);
  out.put(&bracket, 1);
}

template <class Sink>
void BasicPrettyJson<Sink>::begin_object() { open_container('{'); }
template <class Sink>
void BasicPrettyJson<Sink>::end_object() { close_container('}'); }
template <class Sink>
void BasicPrettyJson<Sink>::begin_array() { open_container('['); }
template <class Sink>
void BasicPrettyJson<Sink>::end_array() { close_container(']'); }

template <class Sink>
void BasicPrettyJson<Sink>::string(std::string_view value) {
  start_value();
  out.put_quoted(value);
}

template <class Sink>
void BasicPrettyJson<Sink>::integer(std::int64_t value) {
  start_value();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.put(digits, static_cast<std::size_t>(end - digits));
}

template <class Sink>
void BasicPrettyJson<Sink>::boolean(bool value) {
  start_value();
  if (value)
    out.put("true", 4);
  else
    out.put("false", 5);
}

template struct BasicPrettyJson<TextSink>;
template struct BasicPrettyJson<ByteCount>;
