#pragma once
// The output envelope: one compact JSON object {"schema":"...","document":"..."} holding the two
// texts as JSON strings, with no white space and no line feed after it.

#include <string>

#include "model/schema.h"

// The envelope of `schema`'s text and its document's text (its keys checked), as one text.
std::string write_envelope(const Schema& schema);

// Writes the envelope to `fd` in blocks of 64 KiB as the texts are written: neither text is ever
// whole in memory. Returns 0, or the error number of the first write that failed (nothing after
// it is written).
int write_envelope(int fd, const Schema& schema);
