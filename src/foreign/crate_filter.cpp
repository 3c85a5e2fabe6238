/*
 * Decides from path text alone whether a candidate file belongs to a crate, by matching each path
 * component with its version cut off, and whether a path lies in a registry source cache.
 */
#include "foreign/crate_filter.h"

#include "foreign/path_names.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The name up to the first "-" directly followed by a decimal digit.
std::string_view without_version(std::string_view name) {
  // The loop stops one short of the end, so a trailing "-" never cuts: "serde-1.0" gives "serde",
  // while "foo-" stays "foo-".
  for (std::size_t i = 0; i + 1 < name.size(); ++i)
    if (name[i] == '-' && is_digit(name[i + 1])) return name.substr(0, i);
  return name;
}

bool same_crate_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] == '-' ? '_' : a[i];
    char y = b[i] == '-' ? '_' : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool belongs_to_crate(std::string_view path, std::string_view crate_name) {
  for (std::string_view component : path_components(path))
    if (same_crate_name(without_version(component), crate_name)) return true;
  return false;
}

bool in_registry_cache(std::string_view path) {
  return path.find("registry/src") != std::string_view::npos || path.find("registry\\src") != std::string_view::npos;
}
