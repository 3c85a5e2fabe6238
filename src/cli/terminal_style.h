#pragma once
// Whether text written to a stream may carry terminal styling, decided the way clap's colour
// detection decides it from the environment and the stream.

// `fd` is the stream's file descriptor.
bool stream_allows_styling(int fd);

// The decision from its inputs; `getenv` semantics for the variables (null when unset).
bool styling_allowed(bool is_terminal, const char* no_color, const char* clicolor_force, const char* clicolor,
                     const char* term, const char* ci);
