/*
 * On Windows both '/' and '\' separate components and '\' is written when joining. Path texts are
 * converted from UTF-8 into the wide form std::filesystem uses, and back lossily.
 */
#include "platform/files.h"
#include "platform/native_path.h"

#include <string_view>

#include "base/utf16.h"

namespace platform {

bool is_path_separator(char c) { return c == '/' || c == '\\'; }

char preferred_separator() { return '\\'; }

bool is_absolute_path(std::string_view path) {
  if (!path.empty() && is_path_separator(path.front())) return true;
  // A drive letter followed by a colon counts as absolute even without a separator after it: "C:"
  // and "c:file" return true, while "1:" does not.
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return drive;
}

std::filesystem::path to_native_path(const std::string& path) {
  const std::u16string wide = text::utf8_to_utf16(path);
  // Each char16_t is copied one-for-one into a wchar_t, which is 16 bits wide on Windows.
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
}

std::string from_native_path(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  return text::utf16_to_utf8_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace platform
