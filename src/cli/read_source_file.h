#pragma once
// Reading the root source file whole, with failures worded as the program reports them.

#include <string>

#include "base/generation_error.h"

// The file's bytes, which must be UTF-8. `path` is opened with its own bytes; `path_text` (the
// lossily decoded path) names it in the message "Failed to read file '{}': {}".
Result<std::string> read_source_file(const std::string& path, const std::string& path_text);
