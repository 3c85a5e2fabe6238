/*
 * Walks up the parent paths of the entry file, testing each directory for an entry named
 * Cargo.toml.
 */
#include "foreign/project_root.h"

#include "platform/files.h"
#include "foreign/path_names.h"

std::optional<std::string> find_project_root(const std::string& entry_path) {
  std::optional<std::string> directory = parent_path(entry_path);
  // The walk ends after "" or the root, since parent_path gives nothing for either.
  while (directory) {
    if (platform::entry_exists(join_path(*directory, "Cargo.toml"))) return directory;
    directory = parent_path(*directory);
  }
  return std::nullopt;
}
