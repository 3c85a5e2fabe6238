#pragma once
// The output envelope: one compact JSON object {"schema":"...","document":"..."} holding the two
// texts as JSON strings, with no white space and no line feed after it.

#include <string>

#include "cli/generate.h"

std::string write_envelope(const GeneratedTexts& texts);
