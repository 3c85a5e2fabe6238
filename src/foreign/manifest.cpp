/*
 * Reads Cargo facts by scanning lines. for_each_line splits the text, manifest_line drops comments
 * and spaces, a header line switches the current section, and name_value or a prefix test takes
 * out a value. Each read_ function reads a file through platform::read_text_file and hands the
 * text to its _in reader. An unreadable file gives nothing, or an empty list for the lock.
 */
#include "foreign/manifest.h"

#include "base/unicode.h"
#include "platform/files.h"
#include "foreign/path_names.h"
#include "foreign/project_root.h"

namespace {

// Calls `visit` with each line, its line feed and a carriage return just before that removed.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
  // A last line without a line feed is still visited, and a text ending in "\n" gives no extra
  // empty line; a "\r" is removed only before a "\n".
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line);
    start = next;
  }
}

// Removes every leading and trailing `c`, not one matched pair: `""x"` gives `x`.
std::string_view strip_char(std::string_view s, char c) {
  while (!s.empty() && s.front() == c) s.remove_prefix(1);
  while (!s.empty() && s.back() == c) s.remove_suffix(1);
  return s;
}

// A manifest line without its comment ("#" to the end, quotes notwithstanding), trimmed.
std::string_view manifest_line(std::string_view line) {
  std::size_t hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  return text::trim(line);
}

// The section a header line opens: "[package]" and "[[package]]" both give "package".
std::string_view section_name(std::string_view header) {
  // Example: "[[package]]" gives start 2 and end 8, so substr(2, 7) is "package"; a header made
  // only of brackets gives the empty name.
  std::size_t start = header.find_first_not_of("[]");
  if (start == std::string_view::npos) return {};
  std::size_t end = header.find_last_not_of("[]");
  return header.substr(start, end - start + 1);
}

// The value of a `name = ...` line, unquoted; nothing when the line sets another key.
std::optional<std::string_view> name_value(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || text::trim(line.substr(0, equals)) != "name") return std::nullopt;
  // Double quotes are stripped before single ones, and the text between the quotes is kept
  // untrimmed.
  return strip_char(strip_char(text::trim(line.substr(equals + 1)), '"'), '\'');
}

std::string crate_form(std::string_view name) {
  std::string crate(name);
  for (char& c : crate)
    if (c == '-') c = '_';
  return crate;
}

}  // namespace

std::optional<std::string> package_name_in(std::string_view manifest) {
  std::optional<std::string> found;
  bool in_package = false;
  for_each_line(manifest, [&](std::string_view raw) {
    // The first name in a package section wins; once it is found, every later line is skipped.
    if (found) return;
    std::string_view line = manifest_line(raw);
    if (line.starts_with('[')) {
      in_package = section_name(line) == "package";
    } else if (in_package) {
      if (std::optional<std::string_view> value = name_value(line)) found = std::string(*value);
    }
  });
  return found;
}

std::optional<std::string> crate_name_in(std::string_view manifest) {
  enum class Section { Other, Package, Lib } section = Section::Other;
  std::optional<std::string> package_name;
  std::optional<std::string> lib_name;
  for_each_line(manifest, [&](std::string_view raw) {
    std::string_view line = manifest_line(raw);
    if (line.starts_with('[')) {
      std::string_view name = section_name(line);
      // Any other header, [dependencies] or [[bin]] among them, stops names from being taken until
      // a package or lib header comes back.
      section = name == "package" ? Section::Package : name == "lib" ? Section::Lib : Section::Other;
      return;
    }
    if (section == Section::Other) return;
    if (std::optional<std::string_view> value = name_value(line))
      (section == Section::Lib ? lib_name : package_name) = crate_form(*value);
  });
  // The lib name wins even when [lib] comes before [package]; within one section the last name
  // line counts.
  return lib_name ? lib_name : package_name;
}

std::vector<std::string> path_dependencies_in(std::string_view manifest) {
  std::vector<std::string> entries;
  for_each_line(manifest, [&](std::string_view raw) {
    std::string_view line = text::trim(raw);
    if (line.starts_with('#')) return;
    // This is not section-aware and takes at most one entry per line: only the first "path" in the
    // line is tried, and it must be followed by "=" and a quoted text.
    std::size_t path = line.find("path");
    if (path == std::string_view::npos) return;
    std::string_view rest = text::trim_start(line.substr(path + 4));
    if (!rest.starts_with('=')) return;
    rest = text::trim_start(rest.substr(1));
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) return;
    // The closing quote must be the same character as the opening one.
    std::size_t close = rest.find(rest.front(), 1);
    if (close == std::string_view::npos) return;
    entries.emplace_back(rest.substr(1, close - 1));
  });
  return entries;
}

std::vector<LockPackage> lock_packages_in(std::string_view lock) {
  std::vector<LockPackage> packages;
  LockPackage current;
  bool has_name = false;
  bool has_version = false;
  // Keeps the record only when both a name and a version were seen, then starts a fresh one, so
  // the moved-from record is replaced at once.
  auto close = [&] {
    if (has_name && has_version) packages.push_back(std::move(current));
    current = LockPackage{};
    has_name = has_version = false;
  };
  for_each_line(lock, [&](std::string_view raw) {
    std::string_view line = text::trim(raw);
    // The prefixes need exactly one space on each side of "="; a repeated key within one record
    // overwrites the earlier value.
    if (line.starts_with("[[package]]")) {
      close();
    } else if (line.starts_with("name = ")) {
      current.name = strip_char(line.substr(7), '"');
      has_name = true;
    } else if (line.starts_with("version = ")) {
      current.version = strip_char(line.substr(10), '"');
      has_version = true;
    } else if (line.starts_with("source = ")) {
      current.source = std::string(strip_char(line.substr(9), '"'));
    }
  });
  // The last record has no header after it, so it is closed here.
  close();
  return packages;
}

std::optional<std::string> read_package_name(const std::string& manifest_path) {
  std::optional<std::string> manifest = platform::read_text_file(manifest_path);
  if (!manifest) return std::nullopt;
  return package_name_in(*manifest);
}

std::optional<std::string> read_crate_name(const std::string& entry_path) {
  std::optional<std::string> root = find_project_root(entry_path);
  if (!root) return std::nullopt;
  // If this Cargo.toml cannot be read, the result is nothing; the search does not go further up.
  std::optional<std::string> manifest = platform::read_text_file(join_path(*root, "Cargo.toml"));
  if (!manifest) return std::nullopt;
  return crate_name_in(*manifest);
}

std::optional<std::vector<std::string>> read_path_dependencies(const std::string& manifest_path) {
  std::optional<std::string> manifest = platform::read_text_file(manifest_path);
  if (!manifest) return std::nullopt;
  return path_dependencies_in(*manifest);
}

std::vector<LockPackage> read_lock_packages(const std::string& lock_path) {
  std::optional<std::string> lock = platform::read_text_file(lock_path);
  if (!lock) return {};
  return lock_packages_in(*lock);
}
