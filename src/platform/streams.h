#pragma once
// The standard streams as raw byte sinks: what the program writes reaches them unchanged on every
// system (no line-ending translation), and a closed pipe is an ordinary write error.

#include <string_view>

namespace platform {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Once, before anything is written: POSIX systems ignore SIGPIPE so that writing to a closed pipe
// fails with EPIPE; Windows puts both streams in binary mode and the console in UTF-8.
void prepare_standard_streams();

// Writes all of `bytes` to the stream `fd`, retrying partial and interrupted writes. 0 on success,
// else the error code for `os_error_text`.
int write_all(int fd, std::string_view bytes);

// Whether the stream `fd` is a terminal (on Windows, a console that shows escape sequences).
bool is_terminal(int fd);

}  // namespace platform
