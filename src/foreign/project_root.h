#pragma once
// The project root of a root source file: the nearest directory, starting with the file's own, that
// holds an entry named Cargo.toml. A relative path's ancestors end with the current directory,
// written as the empty path ("src/lib.rs": "src", then "").

#include <optional>
#include <string>

// The project root as a path built from `entry_path` (not canonical), or nothing.
std::optional<std::string> find_project_root(const std::string& entry_path);
