#include "attributes/macro_arguments.h"

#include <cstddef>

#include "base/unicode.h"

std::optional<std::string> argument_text(std::string_view attribute_text) {
  std::size_t open = attribute_text.find('(');
  std::size_t close = attribute_text.rfind(')');
  // `(` is one byte and `)` cannot sit inside a multi-byte character, so "after the character that
  // follows the `(`" is simply "more than one byte after it".
  if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) {
    return std::nullopt;
  }
  return std::string(text::trim(attribute_text.substr(open + 1, close - open - 1)));
}

namespace {

// Tracks whether a position lies inside a quoted run or inside parentheses or square brackets.
// Quotes are `"` and `'`; a backslash inside a quoted run carries the next byte with it (the byte
// may start a multi-byte character, whose continuation bytes are never special).
struct Nesting {
  char quote = 0;
  bool escaped = false;
  std::size_t parens = 0;
  std::size_t brackets = 0;

  // Feeds one byte; returns true when that byte stands at the top level (outside quotes and
  // groups) before it is taken into account.
  bool step(char c) {
    if (quote != 0) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == quote) {
        quote = 0;
      }
      return false;
    }
    bool top = parens == 0 && brackets == 0;
    switch (c) {
      case '"':
      case '\'': quote = c; break;
      case '(': ++parens; break;
      case ')': if (parens > 0) --parens; break;
      case '[': ++brackets; break;
      case ']': if (brackets > 0) --brackets; break;
      default: break;
    }
    return top;
  }
};

// The position of the key separator of one argument: the first top-level `=`, or else the first
// top-level `:` that is not part of `::`.
std::size_t find_key_separator(std::string_view segment) {
  std::size_t first_colon = std::string_view::npos;
  Nesting nesting;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    char c = segment[i];
    if (!nesting.step(c)) continue;
    if (c == '=') return i;
    if (c == ':' && first_colon == std::string_view::npos) {
      bool after_colon = i > 0 && segment[i - 1] == ':';
      bool before_colon = i + 1 < segment.size() && segment[i + 1] == ':';
      if (!after_colon && !before_colon) first_colon = i;
    }
  }
  return first_colon;
}

MacroArgument make_argument(std::string_view segment) {
  std::size_t sep = find_key_separator(segment);
  if (sep == std::string_view::npos) return MacroArgument{std::string(segment), std::nullopt};
  return MacroArgument{std::string(text::trim(segment.substr(sep + 1))),
                       std::string(text::trim(segment.substr(0, sep)))};
}

}  // namespace

std::vector<MacroArgument> split_macro_arguments(std::optional<std::string_view> text) {
  std::vector<MacroArgument> args;
  if (!text) return args;
  std::string_view t = *text;
  std::size_t i = 0;
  while (true) {
    i = t.size() - text::trim_start(t.substr(i)).size();
    if (i >= t.size()) break;
    std::size_t start = i;
    Nesting nesting;
    while (i < t.size() && !(nesting.step(t[i]) && t[i] == ',')) ++i;
    std::string_view segment = text::trim(t.substr(start, i - start));
    if (!segment.empty()) args.push_back(make_argument(segment));
    if (i < t.size()) ++i;  // the separating comma
  }
  return args;
}
