#include "foreign/file_system.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/utf8.h"

namespace fs = std::filesystem;

namespace {

EntryKind kind_of(const fs::file_status& status) {
  if (fs::is_directory(status)) return EntryKind::Directory;
  if (fs::is_regular_file(status)) return EntryKind::RegularFile;
  return EntryKind::Other;
}

EntryKind followed_kind(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  return ec ? EntryKind::Other : kind_of(status);
}

}  // namespace

std::optional<std::vector<DirectoryEntry>> list_directory(const std::string& directory) {
  std::error_code ec;
  fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), ec);
  if (ec) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    // The entry's own type comes with the listing on most systems, and the entry's predicates use
    // it without a system call; only a link needs a stat of its target.
    std::error_code type_ec;
    const bool is_link = entry.is_symlink(type_ec);
    EntryKind kind = EntryKind::Other;
    if (type_ec) {
      // Vanished or unreadable: ignored.
    } else if (is_link) {
      kind = followed_kind(entry.path());
    } else if (entry.is_directory(type_ec)) {
      kind = EntryKind::Directory;
    } else if (!type_ec && entry.is_regular_file(type_ec)) {
      kind = EntryKind::RegularFile;
    }
    entries.push_back(DirectoryEntry{entry.path().filename().string(), kind, is_link});
  }
  // A failure in the middle of a listing ends it; what was listed so far stays.
  return entries;
}

bool entry_exists(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path.empty() ? fs::path(".") : fs::path(path), ec);
  return !ec && fs::exists(status);
}

bool path_exists(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path.empty() ? fs::path(".") : fs::path(path), ec);
  return !ec && fs::exists(status);
}

bool is_directory(const std::string& path) {
  return followed_kind(path.empty() ? fs::path(".") : fs::path(path)) == EntryKind::Directory;
}

bool is_regular_file(const std::string& path) {
  return followed_kind(path.empty() ? fs::path(".") : fs::path(path)) == EntryKind::RegularFile;
}

std::optional<std::string> canonical_path(const std::string& path) {
  std::error_code ec;
  fs::path canonical = fs::canonical(path.empty() ? fs::path(".") : fs::path(path), ec);
  if (ec) return std::nullopt;
  return canonical.string();
}

std::optional<std::string> read_text_file(const std::string& path) {
  if (!is_regular_file(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string content(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(content.data(), size);
  // A file that shrank while read keeps what was there; one that grew is read to its old size.
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad() || !text::is_valid_utf8(content)) return std::nullopt;
  return content;
}

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}
