#include "model/pretty_json.h"

#include <charconv>

#include "model/json_string.h"

namespace {
// ",\n" and the indent of the deepest level most texts reach, so that a line start is one append.
constexpr std::string_view kLineStart =
    ",\n                                                                                                "
    "                                                                                                ";

void append_quoted(std::string& out, std::string_view text) { append_json_string(out, text); }
void append_quoted(ByteCount& out, std::string_view text) { out.size += json_string_size(text); }
}  // namespace

// A line feed (after a comma when `comma`) and the indent of the current depth.
template <class Out>
void BasicPrettyJson<Out>::indent(bool comma) {
  const std::size_t spaces = 2 * open.size();
  const std::string_view line_start = comma ? kLineStart : kLineStart.substr(1);
  const std::size_t head = comma ? 2 : 1;  // ",\n" or "\n"
  if (spaces <= kLineStart.size() - 2) {
    out.append(line_start.data(), head + spaces);
  } else {
    out.append(line_start.data(), head);
    out.append(spaces, ' ');
  }
}

template <class Out>
void BasicPrettyJson<Out>::start_item() {
  if (open.empty()) return;  // the top-level value has no prefix
  indent(open.back() != 0);
  open.back() = 1;
}

template <class Out>
void BasicPrettyJson<Out>::start_value() {
  if (after_key_)
    after_key_ = false;
  else
    start_item();
}

template <class Out>
void BasicPrettyJson<Out>::key(std::string_view name) {
  start_item();
  append_quoted(out, name);
  out.append(": ", 2);
  after_key_ = true;
}

template <class Out>
void BasicPrettyJson<Out>::open_container(char bracket) {
  start_value();
  out.push_back(bracket);
  open.push_back(0);
}

template <class Out>
void BasicPrettyJson<Out>::close_container(char bracket) {
  const bool had_items = open.back() != 0;
  open.pop_back();
  if (had_items) indent(false);
  out.push_back(bracket);
}

template <class Out>
void BasicPrettyJson<Out>::begin_object() { open_container('{'); }
template <class Out>
void BasicPrettyJson<Out>::end_object() { close_container('}'); }
template <class Out>
void BasicPrettyJson<Out>::begin_array() { open_container('['); }
template <class Out>
void BasicPrettyJson<Out>::end_array() { close_container(']'); }

template <class Out>
void BasicPrettyJson<Out>::string(std::string_view value) {
  start_value();
  append_quoted(out, value);
}

template <class Out>
void BasicPrettyJson<Out>::integer(std::int64_t value) {
  start_value();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

template <class Out>
void BasicPrettyJson<Out>::boolean(bool value) {
  start_value();
  if (value)
    out.append("true", 4);
  else
    out.append("false", 5);
}

template struct BasicPrettyJson<std::string>;
template struct BasicPrettyJson<ByteCount>;
