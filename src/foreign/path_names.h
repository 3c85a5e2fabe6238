#pragma once
// Path texts as the candidate search treats them: joined, cut into components, tested for an
// extension or a prefix, and written in quoted form in log lines. Paths are byte strings; "/" and
// "\" both separate components where a path is tested as text. Joining and cutting follow the
// system's separators ("\" is one on Windows only).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `base` joined with `entry` by the system's separator; an absolute `entry` replaces `base`, an
// empty `base` gives `entry`.
std::string join_path(std::string_view base, std::string_view entry);

// The path without its last component: "src/lib.rs" -> "src", "lib.rs" -> "" (the current
// directory), "/lib.rs" -> "/"; nothing for "/" and for the empty path.
std::optional<std::string> parent_path(std::string_view path);

// The components of `path` other than the root, "." and the empty ones between repeated
// separators: "/a//b/./c.rs" -> a, b, c.rs.
std::vector<std::string_view> path_components(std::string_view path);

// Whether the file name has the extension "rs" exactly: "a.rs" and "a.b.rs" do; ".rs", "a.RS" and
// "a.rs.txt" do not.
bool has_rs_extension(std::string_view file_name);

// Whether `path` lies inside `root`, component by component ("/a/bc" is not inside "/a/b"). Both
// are expected canonical.
bool is_inside(std::string_view path, std::string_view root);

// Between double quotes, with a backslash before every double quote and backslash, control
// characters as escapes ("\n", "\t", "\r", "\0", "\u{1b}") and bytes that are not UTF-8 as "\xNN".
std::string quoted_path(std::string_view path);
