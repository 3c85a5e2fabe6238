#pragma once
// The file system as the program sees it: whole-file reads, directory listings, the kind of a path
// and canonical paths. Paths are texts: bytes on POSIX systems, UTF-8 on Windows (converted to the
// system's UTF-16 at the call). No function here throws or opens anything but a file it reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FileKind : std::uint8_t {
  None,       // nothing there, or a dangling symbolic link
  File,       // a regular file, or a link to one
  Directory,  // a directory, or a link to one
  Other,      // a FIFO, socket or device
};

// The kind of what `path` names, following symbolic links.
FileKind file_kind(const std::string& path);

// Whether a directory entry named by `path` exists at all (a dangling link counts).
bool entry_exists(const std::string& path);

struct DirectoryEntry {
  std::string path;  // the directory's path joined with the entry's name
  std::string name;
  FileKind kind = FileKind::None;  // following symbolic links
};

// The entries of the directory in the system's listing order; nothing when it cannot be listed.
std::vector<DirectoryEntry> list_directory(const std::string& path);

// The absolute path with every symbolic link resolved; absent when the path cannot be resolved.
std::optional<std::string> canonical_path(const std::string& path);

// `directory` and `name` joined with the system's separator ("." and "" stand for the current
// directory and give `name` alone).
std::string join_path(const std::string& directory, const std::string& name);

// Whether `c` separates path components: '/' everywhere, '\\' too on Windows.
bool is_path_separator(char c);

// The parent directory's path: "" for a path with no separator.
std::string parent_path(const std::string& path);

struct FileContents {
  std::string bytes;
  int error = 0;  // non-zero when the read failed: the code for `os_error_text`
};

// The whole file.
FileContents read_file(const std::string& path);

}  // namespace platform
