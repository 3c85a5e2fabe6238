#include "platform/streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

HANDLE handle_of(int fd) {
  if (fd < 0) return INVALID_HANDLE_VALUE;  // the C runtime would call its invalid-parameter handler
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

}  // namespace

void prepare_standard_streams() {
  _setmode(kStandardOutput, _O_BINARY);
  _setmode(kStandardError, _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
}

int write_all(int fd, std::string_view bytes) {
  const HANDLE handle = handle_of(fd);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return static_cast<int>(GetLastError());
    bytes.remove_prefix(written);
  }
  return 0;
}

// A console counts as a terminal only when it interprets escape sequences (virtual terminal
// processing, which older consoles refuse): styling is decided on that.
bool is_terminal(int fd) {
  const HANDLE handle = handle_of(fd);
  DWORD mode = 0;
  if (!GetConsoleMode(handle, &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace platform
