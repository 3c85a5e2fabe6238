/*
 * Parses a record's path text into its start (the root, the node itself, or a run of carets) and
 * the child names that follow. Dot segments take a run of name characters, and bracket segments
 * take quoted or bare text up to ']'. Any other character, a comma anywhere or an empty segment
 * refuses the whole value.
 */
#include <utility>

#include "attributes/rules/enum_source_path.h"
#include "base/unicode.h"

namespace {

// ASCII only, so `.a-b` takes `a` and the `-` then fails the parse.
bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// `[ "name" ]`-style segment at the start of `rest` (which starts with '['): the name, trimmed, and
// the length of the segment. A quote right after '[' commits to the quoted form.
std::optional<std::pair<std::string, std::size_t>> bracket_segment(std::string_view rest) {
  std::size_t name_start = 1;
  std::size_t name_end = 0;
  std::size_t end = 0;
  // The quoted name runs to the next matching quote, which must be followed at once by ']': ["a
  // b"] gives `a b` and length 7.
  if (rest.size() > 1 && (rest[1] == '"' || rest[1] == '\'')) {
    name_start = 2;
    name_end = rest.find(rest[1], name_start);
    if (name_end == std::string_view::npos || name_end + 1 >= rest.size() || rest[name_end + 1] != ']')
      return std::nullopt;
    end = name_end + 2;
  } else {
    // The bare name is all text before the first ']': [x] gives `x` and length 3.
    name_end = rest.find(']', name_start);
    if (name_end == std::string_view::npos) return std::nullopt;
    end = name_end + 1;
  }
  std::string_view name = text::trim(rest.substr(name_start, name_end - name_start));
  if (name.empty()) return std::nullopt;
  return std::pair{std::string(name), end};
}

}  // namespace

std::optional<EnumSourcePath> parse_enum_source_path(std::string_view value) {
  std::string_view rest = text::trim(value);
  if (rest.empty() || rest.find(',') != std::string_view::npos) return std::nullopt;
  EnumSourcePath path;
  if (rest.front() == '$') {
    path.start = PathStart::Root;
    rest.remove_prefix(1);
  } else if (rest.front() == '@') {
    path.start = PathStart::Current;
    rest.remove_prefix(1);
  } else if (rest.front() == '^') {
    path.start = PathStart::Parents;
    // `^^.a` gives parents 2 and names {a}.
    while (!rest.empty() && rest.front() == '^') {
      ++path.parents;
      rest.remove_prefix(1);
    }
  } else {
    return std::nullopt;
  }
  // With no segments left, `$`, `@` or `^` alone names the start node itself.
  while (!rest.empty()) {
    if (rest.front() == '.') {
      std::size_t length = 1;
      while (length < rest.size() && is_name_char(rest[length])) ++length;
      if (length == 1) return std::nullopt;
      path.names.emplace_back(rest.substr(1, length - 1));
      rest.remove_prefix(length);
    } else if (rest.front() == '[') {
      std::optional<std::pair<std::string, std::size_t>> segment = bracket_segment(rest);
      if (!segment) return std::nullopt;
      path.names.push_back(std::move(segment->first));
      rest.remove_prefix(segment->second);
    } else {
      return std::nullopt;
    }
  }
  return path;
}
