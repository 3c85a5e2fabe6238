#pragma once
// Source normalisation before parsing: a block comment whose first non-white-space content is `*`
// (a `/*` line followed by ` * ...` lines) becomes a doc block comment `/** ...`, so the parser
// reads it as a doc attribute. Everything else is copied byte for byte; string, raw string and
// character literals and line comments are skipped so that a `/*` inside them is not a comment.

#include <string>
#include <string_view>

std::string normalise_source(std::string_view source);
