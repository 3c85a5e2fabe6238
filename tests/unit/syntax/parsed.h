#pragma once
// Helpers shared by the grammar tests: parse a source text and read parts of the tree back as text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parse.h"
#include "syntax/render.h"

namespace syntax {

// Parses `src`, failing the calling test (with the message) when it does not parse.
inline ParsedFile parsed(const std::string& src) {
  ParsedFile out;
  std::optional<SyntaxError> err = parse_file(src, out);
  EXPECT_FALSE(err.has_value()) << src << "\n  -> " << (err ? err->message : "");
  return out;
}

// `s` written `count` times: deep nesting and long flat sequences.
inline std::string repeat(const std::string& s, std::size_t count) {
  std::string out;
  out.reserve(s.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += s;
  return out;
}

inline constexpr const char* kTooDeep = "nesting too deep: more than 256 levels";

// The first problem in `src`; an empty message when it parses.
inline SyntaxError first_error(const std::string& src) {
  ParsedFile out;
  std::optional<SyntaxError> err = parse_file(src, out);
  return err ? *err : SyntaxError{};
}

// A text that must fail with `message` at `at` ("line:column").
struct Failure {
  std::string src;
  std::string message;
  std::string at;
};

inline void expect_failures(const std::vector<Failure>& cases) {
  for (const Failure& c : cases) {
    SyntaxError err = first_error(c.src);
    EXPECT_EQ(err.message, c.message) << c.src;
    LineColumn at = line_column(c.src, err.offset);
    EXPECT_EQ(std::to_string(at.line) + ":" + std::to_string(at.column), c.at) << c.src;
  }
}

inline std::string path_text(const SimplePath& path) {
  std::string out = path.leading_colon ? "::" : "";
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    if (i > 0) out += "::";
    out += path.segments[i];
  }
  return out;
}

inline std::string path_text(const Path& path) {
  std::string out = path.leading_colon ? "::" : "";
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    if (i > 0) out += "::";
    out += path.segments[i].ident;
  }
  return out;
}

// The token rendering of a whole text, to compare with the rendering of a node's token range.
inline std::string rendered(const std::string& src) {
  TokenBuffer b;
  std::optional<SyntaxError> err = lex(src, b);
  EXPECT_FALSE(err.has_value()) << src;
  return render_tokens(b, {0, static_cast<std::uint32_t>(b.tokens.size() - 1)});
}

inline std::string source_of(const ParsedFile& f, TokenRange range) { return render_tokens(f.buffer, range); }

}  // namespace syntax
