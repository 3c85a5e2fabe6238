#pragma once
// Pretty JSON layout shared by the schema and document texts: two-space indent, one member or
// element per line, ": " after keys, empty containers as {} and [], no line feed after the last
// closing bracket. The writer only tracks layout; callers open and close in matching pairs.
//
// The layout runs over either a text (`PrettyJson`) or a byte count (`PrettyJsonSize`): the
// writers measure a text first and reserve it whole, since growing a text of tens of megabytes by
// doubling would write about twice its pages. A text of a million lines is made of millions of
// small pieces, so the pieces gather in a block on the writer and reach the string a block at a
// time, and the layout steps are inline.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_string.h"

namespace pretty_json_detail {
// ",\n" and the indent of 95 levels, so that a line start is one copy from here.
inline constexpr std::string_view kLineStart =
    ",\n                                                                                                "
    "                                                                                              ";
// Line starts are copied this many bytes at a time (a fixed size compiles to a few moves), which
// covers an indent of up to this many spaces less the two of ",\n".
inline constexpr std::size_t kLineStartCopy = 64;
}  // namespace pretty_json_detail

// The text being written: pieces are stored at `at` inside `block`, which is appended to `text`
// when full. Not copyable: `at` points into the object itself.
struct TextSink {
  std::string text;
  char* at = block;
  char block[16384];

  TextSink() = default;
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;

  // Appends the block to `text` and empties it. Out of line, like every step that flushes, so that
  // the common steps stay small enough to inline.
  void flush();
  // Makes room for `n` bytes at `at`; false when a piece of `n` bytes can never fit in the block.
  bool room(std::size_t n) {
    if (static_cast<std::size_t>(block + sizeof block - at) >= n) [[likely]]
      return true;
    return flush_for(n);
  }
  bool flush_for(std::size_t n);

  void put(const char* bytes, std::size_t n) {
    if (room(n)) {
      std::memcpy(at, bytes, n);
      at += n;
    } else {
      text.append(bytes, n);
    }
  }
  // ",\n" (or "\n" without `comma`) and `spaces` spaces.
  void line_start(bool comma, std::size_t spaces) {
    using namespace pretty_json_detail;
    const std::size_t n = (comma ? 2 : 1) + spaces;
    if (n <= kLineStartCopy && room(kLineStartCopy)) [[likely]] {
      std::memcpy(at, kLineStart.data() + (comma ? 0 : 1), kLineStartCopy);
      at += n;
      return;
    }
    deep_line_start(comma, spaces);
  }
  void deep_line_start(bool comma, std::size_t spaces);
  void quoted(std::string_view value) {
    if (room(json_string_room(value.size())))
      at = write_json_string(at, value);
    else
      append_json_string(text, value);
  }
  // The quoted key and ": ".
  void key(std::string_view name) {
    if (room(json_string_room(name.size()) + 2)) {
      at = write_json_string(at, name);
      std::memcpy(at, ": ", 2);
      at += 2;
    } else {
      append_json_string(text, name);
      put(": ", 2);
    }
  }
};

// Counts the bytes instead. Strings count unescaped: escapes are rare in names and texts, and
// the reservation leaves a margin for them.
struct ByteCount {
  std::size_t size = 0;
  void put(const char*, std::size_t n) { size += n; }
  void line_start(bool comma, std::size_t spaces) { size += (comma ? 2 : 1) + spaces; }
  void quoted(std::string_view value) { size += value.size() + 2; }
  void key(std::string_view name) { size += name.size() + 4; }
};

template <class Sink>
struct BasicPrettyJson {
  Sink out;
  // One flag per open object or array: whether it has received a member or element yet.
  std::vector<char> open;

  // Starts a member of the current object: separator, indent, key and ": ".
  void key(std::string_view name) {
    start_item();
    out.key(name);
    after_key_ = true;
  }
  // Values. Inside an array each one starts a new element; after key() it completes the member.
  void begin_object() { open_container('{'); }
  void end_object() { close_container('}'); }
  void begin_array() { open_container('['); }
  void end_array() { close_container(']'); }
  void string(std::string_view value) {
    start_value();
    out.quoted(value);
  }
  void integer(std::int64_t value);
  void boolean(bool value) {
    start_value();
    if (value)
      out.put("true", 4);
    else
      out.put("false", 5);
  }

  // Shorthands for a member with a scalar value.
  void member(std::string_view name, std::string_view value) { key(name); string(value); }
  void member(std::string_view name, const char* value) { key(name); string(value); }
  void member(std::string_view name, std::int64_t value) { key(name); integer(value); }
  void member(std::string_view name, bool value) { key(name); boolean(value); }

 private:
  // True right after key(): the next value belongs to that member and needs no element prefix.
  bool after_key_ = false;

  void start_item() {
    if (open.empty()) return;  // the top-level value has no prefix
    out.line_start(open.back() != 0, 2 * open.size());
    open.back() = 1;
  }
  void start_value() {
    if (after_key_)
      after_key_ = false;
    else
      start_item();
  }
  void open_container(char bracket) {
    start_value();
    out.put(&bracket, 1);
    open.push_back(0);
  }
  void close_container(char bracket) {
    const bool had_items = open.back() != 0;
    open.pop_back();
    if (had_items) out.line_start(false, 2 * open.size());
    out.put(&bracket, 1);
  }
};

using PrettyJson = BasicPrettyJson<TextSink>;
using PrettyJsonSize = BasicPrettyJson<ByteCount>;

extern template void BasicPrettyJson<TextSink>::integer(std::int64_t);
extern template void BasicPrettyJson<ByteCount>::integer(std::int64_t);

// Runs `write(json)` over a byte count, then over a text reserved at that size (and a margin)
// after `heading`, and returns the text.
template <class Write>
std::string write_pretty_json(Write write, std::string_view heading = {}) {
  PrettyJsonSize size;
  write(size);
  PrettyJson json;
  json.out.text.reserve(heading.size() + size.out.size + size.out.size / 8);
  json.out.text.append(heading);
  write(json);
  json.out.flush();
  return std::move(json.out.text);
}
