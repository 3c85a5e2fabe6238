#pragma once
// The first problem found in a source text: the message as a Rust parser words it, without file
// name, line or column, and the byte offset it refers to, kept beside it for tools.

#include <cstdint>
#include <string>
#include <string_view>

namespace syntax {

struct SyntaxError {
  std::string message;
  std::uint32_t offset = 0;
};

// 1-based line and column (in characters) of a byte offset; computed only when an error is shown.
struct LineColumn {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
};
LineColumn line_column(std::string_view text, std::uint32_t offset);

}  // namespace syntax
