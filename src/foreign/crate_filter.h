#pragma once
// Which candidate files a crate's types are looked for in, by path text alone: a file belongs to a
// crate when its own name or the name of one of its directories, cut before a "-" that starts a
// version ("unit-conv-0.3.1" -> "unit-conv"), equals the crate name with "-" and "_" counted equal.

#include <string_view>

bool belongs_to_crate(std::string_view path, std::string_view crate_name);

// Whether the path lies in a package manager's registry source cache ("registry/src" or
// "registry\src" occurs in it).
bool in_registry_cache(std::string_view path);
