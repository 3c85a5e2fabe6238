#include "platform/files.h"
#include "platform/native_path.h"

namespace platform {

bool is_path_separator(char c) { return c == '/'; }

std::filesystem::path to_native_path(const std::string& path) { return std::filesystem::path(path); }

std::string from_native_path(const std::filesystem::path& path) { return path.native(); }

}  // namespace platform
