#pragma once
// The file system as the program sees it: whole-file reads, directory listings, the kinds of paths
// and canonical paths. Paths are texts: bytes on POSIX systems, UTF-8 on Windows (converted to the
// system's UTF-16 at the call); an empty path means the current directory. Nothing here throws,
// and nothing reads from a path that is not a regular file, so a FIFO or a device in a walked tree can
// never block the run.
//
// Symbolic links are followed: a link to a directory is a directory, a link to a regular file a
// regular file; a dangling link, a FIFO, a socket or a device is `Other`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class EntryKind { Directory, RegularFile, Other };

struct DirectoryEntry {
  std::string name;  // the entry's own name, as the system gives it (UTF-8 on Windows)
  EntryKind kind = EntryKind::Other;
  bool is_link = false;  // `kind` is that of the link's target
};

// The entries of `directory` in the order the system returns them, or nothing when it cannot be
// listed. An entry that vanishes or fails while listed counts as `Other`.
std::optional<std::vector<DirectoryEntry>> list_directory(const std::string& directory);

// Whether `path` names any directory entry at all (a dangling link included).
bool entry_exists(const std::string& path);
// Whether `path` exists once links are followed.
bool path_exists(const std::string& path);
bool is_directory(const std::string& path);
bool is_regular_file(const std::string& path);

// The absolute path with every link, "." and ".." resolved; nothing when a component is missing or
// cannot be resolved (a link loop included).
std::optional<std::string> canonical_path(const std::string& path);

// Whether `c` separates path components: '/' everywhere, '\' too on Windows.
bool is_path_separator(char c);
// The separator the system writes when it joins paths: '/', or '\' on Windows.
char preferred_separator();
// Whether the path text is absolute: it starts with a separator, or on Windows with a drive ("C:").
bool is_absolute_path(std::string_view path);

struct FileContents {
  std::string bytes;
  int error = 0;  // non-zero when the read failed: the code for `os_error_text`
  // Opened, but a FIFO, a device or a socket: never read, since reading could wait forever for a
  // writer or never reach an end. `bytes` is empty and `error` zero.
  bool not_regular_file = false;
};

// The whole file (the root file named on the command line). A directory fails with the system's
// own error; anything else that is not a regular file is refused as `not_regular_file`.
FileContents read_file(const std::string& path);

// The whole content of a regular file, which must be valid UTF-8; nothing otherwise.
std::optional<std::string> read_text_file(const std::string& path);

}  // namespace platform
