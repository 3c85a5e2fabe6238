#pragma once
// The few operating-system calls that the search for other crates' sources makes: listing a
// directory, kinds of paths, canonical paths, reading a small text file, environment variables.
// Nothing here throws, and nothing opens a path that is not a regular file, so a FIFO or a device
// in a walked tree can never block the run.
//
// Symbolic links are followed: a link to a directory is a directory, a link to a regular file a
// regular file; a dangling link, a FIFO, a socket or a device is `Other`.

#include <optional>
#include <string>
#include <vector>

enum class EntryKind { Directory, RegularFile, Other };

struct DirectoryEntry {
  std::string name;  // the entry's own name, as the operating system gives it
  EntryKind kind = EntryKind::Other;
  bool is_link = false;  // `kind` is that of the link's target
};

// The entries of `directory` in the order the operating system returns them, or nothing when it
// cannot be listed. An entry that vanishes or fails while listed counts as `Other`.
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

// The whole content of a regular file, which must be valid UTF-8; nothing otherwise.
std::optional<std::string> read_text_file(const std::string& path);

// The variable's raw bytes, or nothing when it is unset.
std::optional<std::string> environment_variable(const char* name);
