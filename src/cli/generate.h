#pragma once
// The generation pipeline: one root source file in; the schema's text logged and the schema out,
// its document's keys checked, or the first failure's error unchanged.

#include <string>

#include "base/generation_error.h"
#include "model/schema.h"

// `path` is the command-line argument's bytes; messages show it lossily decoded. The envelope's
// texts are written from the schema straight to the output: together they are several times the
// size of the records, so they are never held.
Result<Schema> generate(const std::string& path);
