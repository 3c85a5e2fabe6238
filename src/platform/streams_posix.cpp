/*
 * On POSIX systems SIGPIPE is ignored so that a closed pipe shows as an EPIPE result from write(),
 * writes loop until every byte is out, and a terminal is whatever isatty accepts.
 */
#include "platform/streams.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {

void prepare_standard_streams() { std::signal(SIGPIPE, SIG_IGN); }

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

bool is_terminal(int fd) { return ::isatty(fd) == 1; }

}  // namespace platform
