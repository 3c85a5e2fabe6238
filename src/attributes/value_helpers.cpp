/*
 * Cuts attribute values out of argument text by plain character work: trimming, stripping quote
 * and backslash runs at the ends, and splitting at commas.
 */
#include "attributes/value_helpers.h"

#include <cstddef>

#include "base/unicode.h"
#include "syntax/parse.h"

namespace {

// Removes every occurrence of `c` at both ends.
std::string_view trim_matches(std::string_view t, char c) {
  while (!t.empty() && t.front() == c) t.remove_prefix(1);
  while (!t.empty() && t.back() == c) t.remove_suffix(1);
  return t;
}

}  // namespace

std::string strip_value(std::string_view t) {
  t = text::trim(t);
  // Backslashes are stripped both before and after the quotes, so an escaped quote such as \"x\"
  // loses its backslashes and quotes alike and leaves x.
  t = trim_matches(t, '\\');
  t = trim_matches(t, '"');
  t = trim_matches(t, '\'');
  t = trim_matches(t, '\\');
  return std::string(text::trim(t));
}

std::string unquote_value(std::string_view t) {
  t = trim_matches(t, '"');
  t = trim_matches(t, '\'');
  return std::string(text::trim(t));
}

std::optional<std::string> extract_keyed_value(std::string_view t, std::string_view key) {
  std::string packed;
  for (char c : t) {
    if (c != ' ') packed += c;
  }
  std::string pattern = std::string(key) + "=";
  std::size_t at = packed.find(pattern);
  if (at == std::string::npos) {
    // Retries with a colon, so "min: 5" also yields 5; for "min = 5, max = 9" the packed text is
    // "min=5,max=9" and the value is "5".
    pattern.back() = ':';
    at = packed.find(pattern);
  }
  if (at == std::string::npos) return std::nullopt;
  std::size_t start = at + pattern.size();
  std::size_t end = packed.find(',', start);
  if (end == std::string::npos) end = packed.size();
  return strip_value(std::string_view(packed).substr(start, end - start));
}

std::string literal_or_stripped(std::string_view t) {
  t = text::trim(t);
  std::string value;
  // A false result from parse_string_literal means the text parsed, and its unescaped value is
  // returned.
  if (!syntax::parse_string_literal(t, value)) return value;
  return strip_value(t);
}

std::vector<std::string> parse_enum_values(std::string_view t) {
  t = text::trim(t);
  constexpr std::string_view kValues = "values";
  if (t.substr(0, kValues.size()) == kValues) {
    std::string_view rest = text::trim_start(t.substr(kValues.size()));
    if (!rest.empty() && (rest.front() == '=' || rest.front() == ':')) {
      t = text::trim(rest.substr(1));
    }
  }
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);

  std::vector<std::string> items;
  while (true) {
    std::size_t comma = t.find(',');
    std::string_view piece = text::trim(t.substr(0, comma));
    piece = trim_matches(piece, '"');
    piece = trim_matches(piece, '\'');
    piece = text::trim(piece);
    // Empty pieces are dropped, so a trailing comma or "[]" gives no item.
    if (!piece.empty()) items.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    t.remove_prefix(comma + 1);
  }
  return items;
}
