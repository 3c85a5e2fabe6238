/*
 * Finds the project root above the walk's entry path and reads the package name from the
 * Cargo.toml there; if there is no entry path or no root, the result is nothing.
 */
#include "package/app_identity.h"

#include "foreign/manifest.h"
#include "foreign/path_names.h"
#include "foreign/project_root.h"

std::optional<std::string> read_app_identity(const WalkContext& context) {
  if (!context.entry_path) return std::nullopt;
  std::optional<std::string> root = find_project_root(*context.entry_path);
  if (!root) return std::nullopt;
  return read_package_name(join_path(*root, "Cargo.toml"));
}
