/*
 * Reads a whole file named by a UTF-8 path through Win32. The path becomes UTF-16, the file opens
 * with read, write and delete sharing so other handles are not locked out, and 64 KiB chunks are
 * appended until a read returns zero bytes. A failed open or read leaves its error code and no
 * bytes.
 */
#include <windows.h>

#include "base/utf16.h"
#include "platform/files.h"

namespace platform {

FileContents read_file(const std::string& path) {
  FileContents contents;
  const std::u16string wide = text::utf8_to_utf16(path);
  const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    contents.error = static_cast<int>(GetLastError());
    return contents;
  }
  LARGE_INTEGER size{};
  // A failed size query only skips the reservation; the loop still reads to the end.
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0) contents.bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
      contents.error = static_cast<int>(GetLastError());
      break;
    }
    if (n == 0) break;
    contents.bytes.append(buffer, n);
  }
  CloseHandle(file);
  if (contents.error != 0) contents.bytes.clear();
  return contents;
}

}  // namespace platform
