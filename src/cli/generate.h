#pragma once
// The generation pipeline: one root source file in; the schema's text logged and the records of
// the two output texts out, or the first failure's error unchanged.

#include <string>

#include "base/generation_error.h"
#include "model/document.h"
#include "model/schema.h"

// The records the envelope's texts are written from. Together the texts are several times the
// size of the records, so they are written straight to the output instead of being held.
struct GeneratedRecords {
  Schema schema;
  Document document;  // its keys checked
};

// `path` is the command-line argument's bytes; messages show it lossily decoded.
Result<GeneratedRecords> generate(const std::string& path);
