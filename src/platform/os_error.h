#pragma once
// Operating-system error texts, worded as Rust's `io::Error` shows them:
// "No such file or directory (os error 2)" on POSIX systems, the system's own message followed by
// " (os error N)" on Windows.

#include <string>

namespace platform {

// `code` is an errno value on POSIX systems and a Win32 error code on Windows.
std::string os_error_text(int code);

}  // namespace platform
