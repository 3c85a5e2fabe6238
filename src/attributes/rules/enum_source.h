#pragma once
// "EnumSource" names, by a Kestrion JSON path, the list whose elements an unsigned number selects:
//   $.settings.modes      from the root of the tree being checked
//   @                     the node itself
//   ^.items  ^^["a b"]    one step up per caret, then down by child names

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "model/schema.h"

enum class PathStart { Root, Current, Parents };

struct EnumSourcePath {
  PathStart start = PathStart::Root;
  std::size_t parents = 0;          // the number of carets for PathStart::Parents
  std::vector<std::string> names;  // the child names that follow, in order
};

// The path of a record's value, or nothing when the value is not one valid path.
std::optional<EnumSourcePath> parse_enum_source_path(std::string_view value);

// Checks from each parameter of each function, then from each top-level type; a node whose check
// passed from a parameter is not checked again from a top-level type.
Status check_enum_sources(const Schema& schema);

// The most nodes that one check visits. The check descends through named-type references once per
// chain of references, and types that each refer twice to the next one form a number of chains that
// doubles with every type.
inline constexpr std::size_t kMaxEnumSourceVisits = std::size_t{1} << 22;
