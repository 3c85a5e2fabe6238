#include "syntax/normalise_source.h"

#include "syntax/parse.h"
#include "base/unicode.h"
#include "base/utf8.h"

namespace {

// One left-to-right pass; every special character is ASCII, so the scan steps over bytes and
// multi-byte characters pass through unchanged.
struct Normaliser {
  std::string_view in;
  std::string out;
  std::size_t pos = 0;

  bool at(std::string_view s) const { return in.substr(pos).starts_with(s); }
  void copy(std::size_t n) {
    n = std::min(n, in.size() - pos);
    out.append(in.substr(pos, n));
    pos += n;
  }

  // Number of `#` when the text copied so far ends with `r` and zero or more `#` (a raw string's
  // opening), or -1.
  long raw_hashes() const {
    std::size_t end = out.size();
    long hashes = 0;
    while (end > 0 && out[end - 1] == '#') --end, ++hashes;
    return end > 0 && out[end - 1] == 'r' ? hashes : -1;
  }

  void string_literal() {
    const long hashes = raw_hashes();
    copy(1);
    if (hashes < 0) {
      while (pos < in.size()) {
        if (in[pos] == '\\') {
          copy(2);
        } else if (in[pos] == '"') {
          copy(1);
          return;
        } else {
          copy(1);
        }
      }
      return;
    }
    const std::string closing = "\"" + std::string(static_cast<std::size_t>(hashes), '#');
    while (pos < in.size()) {
      if (at(closing)) {
        copy(closing.size());
        return;
      }
      copy(1);
    }
  }

  // Whether the single quote at `pos` opens a character literal: the first candidate, from it to a
  // later single quote on the same line, that parses as one decides.
  bool opens_char_literal() const {
    for (std::size_t end = pos + 1; end < in.size(); ++end) {
      const char c = in[end];
      if (c == '\n' || c == '\r') return false;
      if (c != '\'') continue;
      const std::string_view candidate = in.substr(pos, end - pos + 1);
      char32_t value = 0;
      if (could_be_char_literal(candidate) && !syntax::parse_char_literal(candidate, value)) return true;
      // A longer candidate holds this quote inside, which a literal allows only as its whole
      // content or right after the backslash of an escape; otherwise no later candidate parses.
      const bool may_grow = end == pos + 1 || (end == pos + 2 && in[pos + 1] == '\\');
      if (!may_grow) return false;
    }
    return false;
  }

  // Cheap necessary condition for `'x'` or `'\...'`, so that a lifetime or a quote in running
  // text is rejected without a parse.
  static bool could_be_char_literal(std::string_view candidate) {
    if (candidate.size() < 3) return false;
    if (candidate[1] == '\\') return candidate.size() >= 4;
    return text::decode_char(candidate, 1).length == candidate.size() - 2;
  }

  void char_literal() {
    copy(1);
    while (pos < in.size()) {
      if (in[pos] == '\\') {
        copy(2);
      } else if (in[pos] == '\'') {
        copy(1);
        return;
      } else {
        copy(1);
      }
    }
  }

  void line_comment() {
    const std::size_t newline = in.find('\n', pos);
    copy(newline == std::string_view::npos ? in.size() - pos : newline - pos);
  }

  // Whether the block comment opening at `pos` should become a doc comment: its first
  // non-white-space content character is `*` and not the start of the closing `*/`. A comment that
  // already opens with `/**` (or is `/**/`) is left alone.
  bool starts_with_star() const {
    std::size_t p = pos + 2;
    if (p < in.size() && in[p] == '*') return false;
    while (p < in.size()) {
      const text::DecodedChar c = text::decode_char(in, p);
      if (!text::is_white_space(c.value) || !c.valid) break;
      p += c.length;
    }
    return p < in.size() && in[p] == '*' && !in.substr(p).starts_with("*/");
  }

  void block_comment() {
    out += starts_with_star() ? "/**" : "/*";
    pos += 2;
    std::size_t depth = 1;
    while (pos < in.size()) {
      if (at("/*")) {
        ++depth;
        copy(2);
      } else if (at("*/")) {
        copy(2);
        if (--depth == 0) return;
      } else {
        copy(run_length<'/', '*'>());
      }
    }
  }

  void run() {
    out.reserve(in.size() + 16);
    while (pos < in.size()) {
      const char c = in[pos];
      if (c == '"') {
        string_literal();
      } else if (c == '\'') {
        if (opens_char_literal())
          char_literal();
        else
          copy(1);
      } else if (at("//")) {
        line_comment();
      } else if (at("/*")) {
        block_comment();
      } else {
        copy(run_length<'"', '\'', '/'>());
      }
    }
  }

  // Bytes from `pos` up to the next of the `Stops` characters after it (or the end): they start
  // nothing, so they are copied as one run. Most of a file passes through here, so the characters
  // are compared directly rather than looked up in a list.
  template <char... Stops>
  std::size_t run_length() const {
    std::size_t end = pos + 1;
    for (; end < in.size(); ++end) {
      const char c = in[end];
      if (((c == Stops) || ...)) return end - pos;
    }
    return end - pos;
  }
};

}  // namespace

std::string normalise_source(std::string_view source) {
  Normaliser normaliser{source, {}};
  normaliser.run();
  return std::move(normaliser.out);
}
