#pragma once
// The generation pipeline: one root source file in, the schema text and the document text out, or
// the first failure's error unchanged.

#include <string>

#include "base/generation_error.h"

struct GeneratedTexts {
  std::string schema;
  std::string document;
};

// `path` is the command-line argument's bytes; messages show it lossily decoded.
Result<GeneratedTexts> generate(const std::string& path);
