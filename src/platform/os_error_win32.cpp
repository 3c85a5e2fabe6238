/*
 * Turns a Win32 error code into text: the system's message for the code, converted from UTF-16 to
 * UTF-8 with its trailing white space cut, or a note naming FormatMessageW's own failure, in
 * either case followed by " (os error N)".
 */
#include "platform/os_error.h"

#include <windows.h>

#include <string_view>

#include "base/unicode.h"
#include "base/utf16.h"

namespace platform {

std::string os_error_text(int code) {
  wchar_t buffer[2048];
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(code),
                     0, buffer, static_cast<DWORD>(sizeof buffer / sizeof buffer[0]), nullptr);
  std::string message;
  // A zero length means no message was produced; GetLastError then gives FormatMessageW's own
  // error code, not `code`.
  if (length == 0) {
    message = "OS Error " + std::to_string(code) + " (FormatMessageW() returned error " +
              std::to_string(GetLastError()) + ")";
  } else {
    // The system's messages end with a line break.
    message = text::utf16_to_utf8_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
    message = std::string(text::trim_end(message));
  }
  return message + " (os error " + std::to_string(code) + ")";
}

}  // namespace platform
