#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

FileContents read_file(const std::string& path) {
  FileContents contents;
  // Non-blocking, so that opening a FIFO without a writer returns at once; what the descriptor
  // turns out to be is decided before anything is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    contents.error = errno;
    return contents;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    contents.error = errno;
    ::close(fd);
    return contents;
  }
  // A directory is left to read(), which fails with the system's own "Is a directory".
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    contents.not_regular_file = true;
    ::close(fd);
    return contents;
  }
  if (S_ISREG(info.st_mode) && info.st_size > 0) contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      contents.error = errno;
      break;
    }
    contents.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (contents.error != 0) contents.bytes.clear();
  return contents;
}

}  // namespace platform
