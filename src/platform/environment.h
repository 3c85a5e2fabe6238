#pragma once
// The command line and the environment as UTF-8-or-bytes texts. On POSIX systems both are the
// bytes the process received; on Windows the UTF-16 texts the system holds, converted to UTF-8 with
// each unpaired surrogate replaced by U+FFFD.

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The program's arguments, the program name first. `argc` and `argv` are `main`'s; Windows reads
// the command line from the system instead.
std::vector<std::string> command_line(int argc, char** argv);

// The variable's value; absent when it is not set.
std::optional<std::string> environment_variable(const char* name);

}  // namespace platform
