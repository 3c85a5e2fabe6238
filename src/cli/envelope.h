#pragma once
// The output envelope: one compact JSON object {"schema":"...","document":"..."} holding the two
// texts as JSON strings, with no white space and no line feed after it.

#include <string>

#include "cli/generate.h"

// The whole envelope as one text.
std::string write_envelope(const GeneratedTexts& texts);

// Writes the envelope to `fd` in blocks of 64 KiB as it is built, so that a package of tens of
// megabytes never holds a third copy of its texts. Returns 0, or the error number of the
// first write that failed (nothing after it is written).
int write_envelope(int fd, const GeneratedTexts& texts);
