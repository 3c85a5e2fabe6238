// The directory operations go through std::filesystem, with error codes and never exceptions; only
// the conversion of path texts differs between systems (native_path_*.cpp).
#include "platform/files.h"

#include <filesystem>
#include <system_error>

#include "base/utf8.h"
#include "platform/native_path.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path native(const std::string& path) { return to_native_path(path.empty() ? std::string(".") : path); }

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
  fs::directory_iterator it(native(directory), ec);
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
    entries.push_back(DirectoryEntry{from_native_path(entry.path().filename()), kind, is_link});
  }
  // A failure in the middle of a listing ends it; what was listed so far stays.
  return entries;
}

bool entry_exists(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(native(path), ec);
  return !ec && fs::exists(status);
}

bool path_exists(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(native(path), ec);
  return !ec && fs::exists(status);
}

bool is_directory(const std::string& path) { return followed_kind(native(path)) == EntryKind::Directory; }

bool is_regular_file(const std::string& path) { return followed_kind(native(path)) == EntryKind::RegularFile; }

std::optional<std::string> canonical_path(const std::string& path) {
  std::error_code ec;
  fs::path canonical = fs::canonical(native(path), ec);
  if (ec) return std::nullopt;
  return from_native_path(canonical);
}

std::optional<std::string> read_text_file(const std::string& path) {
  if (!is_regular_file(path)) return std::nullopt;
  FileContents contents = read_file(path);
  if (contents.error != 0 || contents.not_regular_file || !text::is_valid_utf8(contents.bytes)) return std::nullopt;
  return std::move(contents.bytes);
}

}  // namespace platform
