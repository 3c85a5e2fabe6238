/*
 * On POSIX systems '/' is the only separator, a path is absolute when it starts with '/', and path
 * texts pass to and from std::filesystem unchanged as bytes.
 */
#include "platform/files.h"
#include "platform/native_path.h"

namespace platform {

bool is_path_separator(char c) { return c == '/'; }

char preferred_separator() { return '/'; }

bool is_absolute_path(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::filesystem::path to_native_path(const std::string& path) { return std::filesystem::path(path); }

std::string from_native_path(const std::filesystem::path& path) { return path.native(); }

}  // namespace platform
