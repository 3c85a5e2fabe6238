#pragma once
// Conversions between the program's path texts and std::filesystem paths, one pair per system.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path to_native_path(const std::string& path);
std::string from_native_path(const std::filesystem::path& path);

}  // namespace platform
