/*
 * Reads the command line and the environment through the wide-character Windows API and converts
 * every text lossily from UTF-16 to UTF-8. The argc and argv passed from main are ignored.
 */
#include "platform/environment.h"

#include <windows.h>
#include <shellapi.h>

#include <string_view>

#include "base/utf16.h"

namespace platform {

namespace {

std::string to_utf8(const wchar_t* s, std::size_t length) {
  return text::utf16_to_utf8_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(s), length));
}

}  // namespace

std::vector<std::string> command_line(int, char**) {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If splitting the command line fails, the result is empty, with not even the program name.
  if (wide == nullptr) return args;
  for (int i = 0; i < count; ++i) args.push_back(to_utf8(wide[i], wcslen(wide[i])));
  LocalFree(wide);
  return args;
}

std::optional<std::string> environment_variable(const char* name) {
  const std::u16string wide_name = text::utf8_to_utf16(name);
  const wchar_t* key = reinterpret_cast<const wchar_t*>(wide_name.c_str());
  // Clearing the last error first makes a zero size unambiguous: a not-found code means the
  // variable is unset, and any other cause yields an empty string.
  SetLastError(ERROR_SUCCESS);
  DWORD size = GetEnvironmentVariableW(key, nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(key, value.data(), size);
  if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  // The first call's size counts the terminating null, while a successful second call returns the
  // length without it: with a size of 6 and a length of 5, five characters are converted.
  return to_utf8(value.data(), length < size ? length : size - 1);
}

}  // namespace platform
