#pragma once
// Pretty JSON layout shared by the schema and document texts: two-space indent, one member or
// element per line, ": " after keys, empty containers as {} and [], no line feed after the last
// closing bracket. The writer only tracks layout; callers open and close in matching pairs.
//
// The texts of a large package are tens of megabytes, several times its source, and each is
// written twice (the schema for the log and the envelope), so they are never held whole: the
// pieces gather in a block and go on to a `ByteSink` a block at a time — standard output, the
// log, or a text being built. A text of a million lines is made of millions of small pieces, so
// the layout steps are inline and only the steps that flush are out of line.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_string.h"

// The forms one layout can be written in.
enum class JsonForm {
  kText,      // the JSON text
  kLogText,   // the JSON text as a log line shows it: each string lossily decoded as UTF-8 first
  kInString,  // the JSON text escaped as the content of a JSON string, as the envelope holds it
};

// Where the bytes of a block go, in order: `write(target, bytes)`.
struct ByteSink {
  void (*write)(void* target, std::string_view bytes) = nullptr;
  void* target = nullptr;
};

// A sink that appends to `text`.
ByteSink append_to(std::string& text);

namespace pretty_json_detail {
// ",\n" and the indent of 95 levels, so that a line start is one copy from here; the same with the
// line feed escaped for the text inside a string.
inline constexpr std::string_view kLineStart =
    ",\n                                                                                                "
    "                                                                                              ";
inline constexpr std::string_view kLineStartInString =
    ",\\n                                                                                                "
    "                                                                                              ";
// Line starts are copied this many bytes at a time (a fixed size compiles to a few moves), which
// covers an indent of up to this many spaces less the two or three of ",\n".
inline constexpr std::size_t kLineStartCopy = 64;

template <JsonForm kForm>
struct FormPieces {
  static constexpr std::string_view line_start = kLineStart;
  static constexpr std::size_t comma_line_feed = 2;  // ",\n" at the start of `line_start`
  static constexpr std::string_view quote = "\"";
  static constexpr std::string_view after_key = "\": ";
  // Bytes written per byte of a string at most.
  static constexpr std::size_t escape_factor = 6;
  static char* escape(char* dest, std::string_view text) { return write_json_escaped(dest, text); }
};
template <>
struct FormPieces<JsonForm::kInString> {
  static constexpr std::string_view line_start = kLineStartInString;
  static constexpr std::size_t comma_line_feed = 3;
  static constexpr std::string_view quote = "\\\"";
  static constexpr std::string_view after_key = "\\\": ";
  static constexpr std::size_t escape_factor = 7;
  static char* escape(char* dest, std::string_view text) { return write_json_escaped_twice(dest, text); }
};
// Slack the escapers may store past the end of what they write.
inline constexpr std::size_t kEscapeSlack = 8;

// Pieces stored at a cursor inside room the caller has made, each returning the cursor after it.
// A line is written through one local cursor and one room check: stores through a `char*` may
// alias any object, so a cursor kept in the block would be reloaded after every store.
//
// A line start of `spaces` spaces (at most `kLineStartCopy` - 3); kLineStartCopy bytes of room.
template <JsonForm kForm>
[[gnu::always_inline]] inline char* put_line_start(char* p, bool comma, std::size_t spaces) {
  const std::size_t skip = comma ? 0 : 1;
  std::memcpy(p, FormPieces<kForm>::line_start.data() + skip, kLineStartCopy);
  return p + FormPieces<kForm>::comma_line_feed - skip + spaces;
}
template <JsonForm kForm>
[[gnu::always_inline]] inline char* put_bytes(char* p, std::string_view bytes) {
  std::memcpy(p, bytes.data(), bytes.size());
  return p + bytes.size();
}

}  // namespace pretty_json_detail

inline constexpr std::size_t kJsonBlock = 64 * 1024;

// The block that gathers the pieces of a text in form `kForm`; `at` is where the next piece goes.
// Not copyable: `at` points into the object itself. A block of 64 KiB belongs on the stack or in
// a record that lives as long as the writing.
template <JsonForm kForm>
struct JsonBlock {
  ByteSink sink;
  char* at = block;
  char block[kJsonBlock];

  explicit JsonBlock(ByteSink to) : sink(to) {}
  JsonBlock(const JsonBlock&) = delete;
  JsonBlock& operator=(const JsonBlock&) = delete;

  // Hands the block's bytes to the sink and empties it.
  void flush();
  // Makes room for `n` bytes at `at`; false when `n` bytes can never fit in the block.
  [[gnu::always_inline]] bool room(std::size_t n) {
    if (static_cast<std::size_t>(block + sizeof block - at) >= n) [[likely]]
      return true;
    return flush_for(n);
  }

  // Bytes copied as they are, in every form: brackets, digits, `true`, and around a text the
  // pieces of the text that holds it.
  [[gnu::always_inline]] void put(const char* bytes, std::size_t n) {
    if (room(n)) {
      std::memcpy(at, bytes, n);
      at += n;
    } else {
      sink.write(sink.target, std::string_view(bytes, n));
    }
  }
  [[gnu::always_inline]] void put(std::string_view bytes) { put(bytes.data(), bytes.size()); }
  [[gnu::always_inline]] void put_char(char c) {
    if (room(1)) [[likely]] {
      *at++ = c;
      return;
    }
    put(&c, 1);
  }

  // ",\n" (or "\n" without `comma`) and `spaces` spaces.
  [[gnu::always_inline]] void line_start(bool comma, std::size_t spaces) {
    using Pieces = pretty_json_detail::FormPieces<kForm>;
    const std::size_t skip = comma ? 0 : 1;
    const std::size_t n = Pieces::comma_line_feed - skip + spaces;
    if (n <= pretty_json_detail::kLineStartCopy && room(pretty_json_detail::kLineStartCopy)) [[likely]] {
      std::memcpy(at, Pieces::line_start.data() + skip, pretty_json_detail::kLineStartCopy);
      at += n;
      return;
    }
    deep_line_start(comma, spaces);
  }
  // The decimal digits of `value`.
  [[gnu::always_inline]] void integer(std::int64_t value) {
    constexpr std::size_t kDigits = 20;  // "-9223372036854775808"
    if (room(kDigits)) [[likely]] {
      at = std::to_chars(at, at + kDigits, value).ptr;
      return;
    }
    char digits[kDigits];
    put(digits, static_cast<std::size_t>(std::to_chars(digits, digits + kDigits, value).ptr - digits));
  }
  // The quoted string.
  [[gnu::always_inline]] void quoted(std::string_view value) { string(value, pretty_json_detail::FormPieces<kForm>::quote); }
  // The quoted key and ": ".
  [[gnu::always_inline]] void key(std::string_view name) { string(name, pretty_json_detail::FormPieces<kForm>::after_key); }
  // The same for a key that needs no escape in any form (see `PlainKey`).
  [[gnu::always_inline]] void plain_key(std::string_view name) {
    using Pieces = pretty_json_detail::FormPieces<kForm>;
    if (!room(Pieces::quote.size() + name.size() + Pieces::after_key.size())) [[unlikely]]
      return key(name);
    std::memcpy(at, Pieces::quote.data(), Pieces::quote.size());
    at += Pieces::quote.size();
    std::memcpy(at, name.data(), name.size());  // a literal: its size is known where this inlines
    at += name.size();
    std::memcpy(at, Pieces::after_key.data(), Pieces::after_key.size());
    at += Pieces::after_key.size();
  }

 private:
  bool flush_for(std::size_t n);
  void deep_line_start(bool comma, std::size_t spaces);
  // The opening quote, `value` escaped, then `close`. A short plain value, the common case, is
  // copied inline; the log form sends non-ASCII bytes the long way, to be checked.
  [[gnu::always_inline]] void string(std::string_view value, std::string_view close) {
    using Pieces = pretty_json_detail::FormPieces<kForm>;
    constexpr std::size_t kShort = 16;
    if (room(Pieces::quote.size() + kShort + close.size()) &&
        copy_short_plain<kForm == JsonForm::kLogText>(at + Pieces::quote.size(), value)) [[likely]] {
      std::memcpy(at, Pieces::quote.data(), Pieces::quote.size());
      at += Pieces::quote.size() + value.size();
      std::memcpy(at, close.data(), close.size());
      at += close.size();
      return;
    }
    escaped_string(value, close);
  }
  void escaped_string(std::string_view value, std::string_view close);
  // A string longer than a block holds, escaped a part at a time.
  void long_string(std::string_view value, std::string_view close);
};

extern template struct JsonBlock<JsonForm::kText>;
extern template struct JsonBlock<JsonForm::kLogText>;
extern template struct JsonBlock<JsonForm::kInString>;

// A key of the writers' own: a literal checked while compiling to need no escape in any form, so
// that it is copied as it is.
struct PlainKey {
  static constexpr std::size_t kMaxSize = 24;
  std::string_view name;
  template <std::size_t N>
  consteval PlainKey(const char (&literal)[N]) : name(literal, N - 1) {
    if (name.size() > kMaxSize) throw "a plain key is short";
    for (char c : name)
      if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
        throw "a plain key holds only ASCII that needs no escape";
  }
};

template <JsonForm kForm>
struct PrettyJson {
  JsonBlock<kForm>& out;
  // One flag per open object or array: whether it has received a member or element yet.
  std::vector<char> open;

  explicit PrettyJson(JsonBlock<kForm>& block) : out(block) {}

  // Starts a member of the current object: separator, indent, key and ": ".
  [[gnu::always_inline]] void key(PlainKey name) {
    start_item();
    out.plain_key(name.name);
    after_key_ = true;
  }
  // The same for a key from the package (a property or a string resource's name).
  void any_key(std::string_view name) {
    start_item();
    out.key(name);
    after_key_ = true;
  }
  // Values. Inside an array each one starts a new element; after key() it completes the member.
  [[gnu::always_inline]] void begin_object() { open_container('{'); }
  [[gnu::always_inline]] void end_object() { close_container('}'); }
  [[gnu::always_inline]] void begin_array() { open_container('['); }
  [[gnu::always_inline]] void end_array() { close_container(']'); }
  [[gnu::always_inline]] void string(std::string_view value) {
    start_value();
    out.quoted(value);
  }
  [[gnu::always_inline]] void integer(std::int64_t value) {
    start_value();
    out.integer(value);
  }
  [[gnu::always_inline]] void boolean(bool value) {
    start_value();
    if (value)
      out.put("true", 4);
    else
      out.put("false", 5);
  }

  // Shorthands for a member with a scalar value. Each is one line, written by `quick_member` in
  // the common case: a short plain string, a number or a boolean at an indent that fits one copy.
  [[gnu::always_inline]] void member(PlainKey name, std::string_view value) {
    using Pieces = pretty_json_detail::FormPieces<kForm>;
    char* p = quick_member(name, Pieces::quote.size() + 16 + Pieces::quote.size());
    if (p != nullptr) [[likely]] {
      if (copy_short_plain<kForm == JsonForm::kLogText>(p + Pieces::quote.size(), value)) [[likely]] {
        p = pretty_json_detail::put_bytes<kForm>(p, Pieces::quote) + value.size();
        out.at = pretty_json_detail::put_bytes<kForm>(p, Pieces::quote);
        return;
      }
      out.at = p;
      out.quoted(value);
      return;
    }
    key(name);
    string(value);
  }
  [[gnu::always_inline]] void member(PlainKey name, const char* value) { member(name, std::string_view(value)); }
  [[gnu::always_inline]] void member(PlainKey name, std::int64_t value) {
    constexpr std::size_t kDigits = 20;  // "-9223372036854775808"
    if (char* p = quick_member(name, kDigits)) [[likely]] {
      out.at = std::to_chars(p, p + kDigits, value).ptr;
      return;
    }
    key(name);
    integer(value);
  }
  [[gnu::always_inline]] void member(PlainKey name, bool value) {
    if (char* p = quick_member(name, 5)) [[likely]] {
      out.at = value ? pretty_json_detail::put_bytes<kForm>(p, "true") : pretty_json_detail::put_bytes<kForm>(p, "false");
      return;
    }
    key(name);
    boolean(value);
  }
  void any_member(std::string_view name, std::string_view value) { any_key(name); string(value); }

 private:
  // True right after key(): the next value belongs to that member and needs no element prefix.
  bool after_key_ = false;

  // The line start and key of a member, with room for `value_room` bytes after them: the cursor
  // after ": ", where the caller stores the value and sets `out.at`. Null (nothing written) when
  // the indent is too deep for one copy or the block has no room left.
  [[gnu::always_inline]] char* quick_member(PlainKey name, std::size_t value_room) {
    using Pieces = pretty_json_detail::FormPieces<kForm>;
    constexpr std::size_t kKeyRoom = Pieces::quote.size() + PlainKey::kMaxSize + Pieces::after_key.size();
    const std::size_t spaces = 2 * open.size();
    if (open.empty() || spaces + 3 > pretty_json_detail::kLineStartCopy ||
        !out.room(pretty_json_detail::kLineStartCopy + kKeyRoom + value_room)) [[unlikely]]
      return nullptr;
    const bool comma = open.back() != 0;
    open.back() = 1;
    char* p = pretty_json_detail::put_line_start<kForm>(out.at, comma, spaces);
    p = pretty_json_detail::put_bytes<kForm>(p, Pieces::quote);
    p = pretty_json_detail::put_bytes<kForm>(p, name.name);
    return pretty_json_detail::put_bytes<kForm>(p, Pieces::after_key);
  }

  [[gnu::always_inline]] void start_item() {
    if (open.empty()) return;  // the top-level value has no prefix
    out.line_start(open.back() != 0, 2 * open.size());
    open.back() = 1;
  }
  [[gnu::always_inline]] void start_value() {
    if (after_key_)
      after_key_ = false;
    else
      start_item();
  }
  [[gnu::always_inline]] void open_container(char bracket) {
    if (after_key_) {
      after_key_ = false;
      out.put_char(bracket);
    } else if (!open.empty()) {
      const bool comma = open.back() != 0;
      open.back() = 1;
      bracket_line(comma, 2 * open.size(), bracket);
    } else {
      out.put_char(bracket);
    }
    open.push_back(0);
  }
  [[gnu::always_inline]] void close_container(char bracket) {
    const bool had_items = open.back() != 0;
    open.pop_back();
    if (had_items)
      bracket_line(false, 2 * open.size(), bracket);
    else
      out.put_char(bracket);
  }
  // A line start, then `bracket`.
  [[gnu::always_inline]] void bracket_line(bool comma, std::size_t spaces, char bracket) {
    if (spaces + 3 <= pretty_json_detail::kLineStartCopy && out.room(pretty_json_detail::kLineStartCopy + 1)) [[likely]] {
      char* p = pretty_json_detail::put_line_start<kForm>(out.at, comma, spaces);
      *p = bracket;
      out.at = p + 1;
      return;
    }
    out.line_start(comma, spaces);
    out.put_char(bracket);
  }
};


// Runs `write(json)` over a text and returns the text.
template <class Write>
std::string write_json_text(Write write) {
  std::string text;
  JsonBlock<JsonForm::kText> block(append_to(text));
  PrettyJson<JsonForm::kText> json(block);
  write(json);
  block.flush();
  return text;
}
