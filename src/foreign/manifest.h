#pragma once
// The facts read from Cargo.toml and Cargo.lock files. These are line readers, not TOML parsers:
// each looks at the lines it recognises and ignores the rest, and a file that cannot be read (or is
// not UTF-8) simply yields nothing. None of them reports an error.
//
//   [package]                      read_package_name -> "my-app"
//   name = "my-app"                read_crate_name   -> "core_api" ([lib] wins), else "my_app"
//   [lib]
//   name = "core_api"
//   [dependencies]
//   foo = { path = "../foo" }      read_path_dependencies -> "../foo"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One `[[package]]` record of Cargo.lock: `name` and `version` present, `source` optional.
struct LockPackage {
  std::string name;
  std::string version;
  std::optional<std::string> source;
};

// The `name` of the `[package]` (or `[[package]]`) section exactly as written, unquoted.
std::optional<std::string> read_package_name(const std::string& manifest_path);

// The crate name of the project that holds `entry_path` (the root source file): the `[lib]` name if
// set, else the package name, each with "-" written as "_". Only the nearest Cargo.toml is read.
std::optional<std::string> read_crate_name(const std::string& entry_path);

// The text between the quotes of each `path = "..."` entry, in line order; nothing when the file
// cannot be read.
std::optional<std::vector<std::string>> read_path_dependencies(const std::string& manifest_path);

// The records of a Cargo.lock in file order; a record without a name or a version is dropped.
std::vector<LockPackage> read_lock_packages(const std::string& lock_path);

// The line readers over a text already read, for the readers above and for tests.
std::optional<std::string> package_name_in(std::string_view manifest);
std::optional<std::string> crate_name_in(std::string_view manifest);
std::vector<std::string> path_dependencies_in(std::string_view manifest);
std::vector<LockPackage> lock_packages_in(std::string_view lock);
