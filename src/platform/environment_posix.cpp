/*
 * Gives argv's bytes as the command line, skipping null entries, and returns an environment
 * variable as getenv gives it, absent when it is unset.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace platform {

std::vector<std::string> command_line(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i)
    if (argv[i] != nullptr) args.emplace_back(argv[i]);
  return args;
}

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace platform
