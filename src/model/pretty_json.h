#pragma once
// Pretty JSON layout shared by the schema and document texts: two-space indent, one member or
// element per line, ": " after keys, empty containers as {} and [], no line feed after the last
// closing bracket. The writer only tracks layout; callers open and close in matching pairs.
//
// The layout runs over either a string (`PrettyJson`) or a byte counter (`PrettyJsonSize`): the
// writers measure a text first and reserve it whole, since growing a text of tens of megabytes
// by doubling would write about twice its pages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Stands in for the output string when only the size is wanted.
struct ByteCount {
  std::size_t size = 0;
  void append(const char*, std::size_t n) { size += n; }
  void append(std::size_t n, char) { size += n; }
  void push_back(char) { ++size; }
};

template <class Out>
struct BasicPrettyJson {
  Out out;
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

using PrettyJson = BasicPrettyJson<std::string>;
using PrettyJsonSize = BasicPrettyJson<ByteCount>;

extern template struct BasicPrettyJson<std::string>;
extern template struct BasicPrettyJson<ByteCount>;

// Runs `write(json)` over a counter, then over a string reserved at the counted size after
// `heading`, and returns the string.
template <class Write>
std::string write_pretty_json(Write write, std::string_view heading = {}) {
  PrettyJsonSize size;
  write(size);
  PrettyJson json;
  json.out.reserve(heading.size() + size.out.size);
  json.out.append(heading);
  write(json);
  return std::move(json.out);
}
