#pragma once
// What a parsed file shows a reader of the front end (rsparse, the fuzzers): the rendering of every
// attribute, the value of every doc attribute and the type text of every field, type alias target
// and typed function argument, each in source order and at any depth of nesting.

#include <string>
#include <vector>

#include "syntax/parse.h"

namespace syntax {

// Every attribute the parser logged, doc comments left out, each parsed again on its own (the
// parser works on the file's token buffer, hence the mutable file).
std::vector<std::string> attribute_renderings(ParsedFile& parsed);

// The string value of every doc comment and every `doc = "..."` attribute.
std::vector<std::string> doc_values(ParsedFile& parsed);

// The type texts; the items of traits and impls give no alias targets.
std::vector<std::string> type_texts(const ParsedFile& parsed);

}  // namespace syntax
