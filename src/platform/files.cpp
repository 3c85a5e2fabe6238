// The directory operations go through std::filesystem, with error codes and never exceptions; only
// the conversion of path texts differs between systems (native_path_*.cpp).
#include "platform/files.h"

#include <system_error>

#include "platform/native_path.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

FileKind kind_of(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::regular:
      return FileKind::File;
    case fs::file_type::directory:
      return FileKind::Directory;
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::unknown:
      return FileKind::None;
    default:
      return FileKind::Other;
  }
}

}  // namespace

FileKind file_kind(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(to_native_path(path), error);
  return error ? FileKind::None : kind_of(status);
}

bool entry_exists(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(to_native_path(path), error);
  return !error && status.type() != fs::file_type::not_found && status.type() != fs::file_type::none;
}

std::vector<DirectoryEntry> list_directory(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  std::error_code error;
  fs::directory_iterator it(to_native_path(path), error);
  const fs::directory_iterator end;
  while (!error && it != end) {
    DirectoryEntry entry;
    entry.name = from_native_path(it->path().filename());
    entry.path = join_path(path, entry.name);
    std::error_code kind_error;
    const fs::file_status status = it->status(kind_error);
    entry.kind = kind_error ? FileKind::None : kind_of(status);
    entries.push_back(std::move(entry));
    it.increment(error);
  }
  return entries;
}

std::optional<std::string> canonical_path(const std::string& path) {
  std::error_code error;
  const fs::path canonical = fs::canonical(to_native_path(path.empty() ? std::string(".") : path), error);
  if (error) return std::nullopt;
  return from_native_path(canonical);
}

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory == ".") return name;
  return from_native_path(to_native_path(directory) / to_native_path(name));
}

std::string parent_path(const std::string& path) { return from_native_path(to_native_path(path).parent_path()); }

}  // namespace platform
