#pragma once
// Pretty JSON layout shared by the schema and document texts: two-space indent, one member or
// element per line, ": " after keys, empty containers as {} and [], no line feed after the last
// closing bracket. The writer only tracks layout; callers open and close in matching pairs.
//
// The layout runs over either a text (`PrettyJson`) or a byte count (`PrettyJsonSize`): the
// writers measure a text first and reserve it whole, since growing a text of tens of megabytes by
// doubling would write about twice its pages.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The text being written. Pieces gather in a block and reach the string a block at a time: a
// text of a million lines is made of several million small pieces.
struct TextSink {
  std::string text;
  std::size_t used = 0;
  char block[8192];

  void put(const char* bytes, std::size_t n) {
    if (n > sizeof block - used) {
      flush();
      if (n > sizeof block) {
        text.append(bytes, n);
        return;
      }
    }
    std::memcpy(block + used, bytes, n);
    used += n;
  }
  void put_spaces(std::size_t n);
  void put_quoted(std::string_view value);
  void flush() {
    text.append(block, used);
    used = 0;
  }
};

// Counts the bytes instead. Strings count unescaped: escapes are rare in names and texts, and
// the reservation leaves a margin for them.
struct ByteCount {
  std::size_t size = 0;
  void put(const char*, std::size_t n) { size += n; }
  void put_spaces(std::size_t n) { size += n; }
  void put_quoted(std::string_view value) { size += value.size() + 2; }
};

template <class Sink>
struct BasicPrettyJson {
  Sink out;
  // One flag per open object or array: whether it has received a member or element yet.
  std::vector<char> open;

  // Starts a member of the current object: separator, indent, key and ": ".
  void key(std::string_view name);
  // Values. Inside an array each one starts a new element; after key() it completes the member.
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void string(std::string_view value);
  void integer(std::int64_t value);
  void boolean(bool value);

  // Shorthands for a member with a scalar value.
  void member(std::string_view name, std::string_view value) { key(name); string(value); }
  void member(std::string_view name, const char* value) { key(name); string(value); }
  void member(std::string_view name, std::int64_t value) { key(name); integer(value); }
  void member(std::string_view name, bool value) { key(name); boolean(value); }

 private:
  // True right after key(): the next value belongs to that member and needs no element prefix.
  bool after_key_ = false;
  void start_item();
  void start_value();
  void indent(bool comma);
  void open_container(char bracket);
  void close_container(char bracket);
};

using PrettyJson = BasicPrettyJson<TextSink>;
using PrettyJsonSize = BasicPrettyJson<ByteCount>;

extern template struct BasicPrettyJson<TextSink>;
extern template struct BasicPrettyJson<ByteCount>;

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
