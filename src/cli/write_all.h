#pragma once
// Writing a whole buffer to a file descriptor, retrying partial and interrupted writes.

#include <string_view>

// 0 on success, else the error number of the failed write.
int write_all(int fd, std::string_view bytes);
