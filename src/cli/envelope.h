#pragma once
// The output envelope: one compact JSON object {"schema":"...","document":"..."} holding the two
// texts as JSON strings, with no white space and no line feed after it.

#include <string>

#include "cli/generate.h"

// The whole envelope as one text.
std::string write_envelope(const GeneratedRecords& records);

// Writes the envelope to `fd` in blocks of 64 KiB as the texts are written: neither text is ever
// whole in memory. Returns 0, or the error number of the first write that failed (nothing after
// it is written).
int write_envelope(int fd, const GeneratedRecords& records);
