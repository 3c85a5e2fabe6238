#pragma once
// What the `use` items at the top of one source file make visible, for qualifying a type name that
// the file does not define:
//   use other::Widget;            Widget -> other::Widget
//   use other::Widget as W;       W -> other::Widget
//   use other::{a::B, prelude::*};  B -> other::a::B, glob prefix other::prelude
//   use Widget;                   Widget -> ::Widget
// Every top-level `use` counts, whatever its visibility; a later mapping of a name replaces the
// earlier one, and a glob without a prefix (`use *;`) is ignored.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/tree.h"

struct ImportMap {
  std::map<std::string, std::string, std::less<>> names;
  std::vector<std::string> glob_prefixes;  // in source order
};

ImportMap build_import_map(const syntax::File& file);

// `path` with its first segment (or, without "::", the whole of it) replaced by what the map gives
// for it: with `use a::b;`, "b::C" -> "a::b::C" and "b" -> "a::b".
std::string qualify_path(std::string_view path, const ImportMap& imports);
