#pragma once
// The Kestrion JSON path of an "EnumSource" record:
//   $.settings.modes      from the root of the tree being checked
//   @                     the node itself
//   ^.items  ^^["a b"]    one step up per caret, then down by child names
// Carets stand only at the start, so a path reads nothing of the chain but its root, the node
// itself, or the node so many steps above it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PathStart { Root, Current, Parents };

struct EnumSourcePath {
  PathStart start = PathStart::Root;
  std::size_t parents = 0;          // the number of carets for PathStart::Parents
  std::vector<std::string> names;  // the child names that follow, in order
};

// The path of a record's value, or nothing when the value is not one valid path.
std::optional<EnumSourcePath> parse_enum_source_path(std::string_view value);
