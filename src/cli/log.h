#pragma once
// Diagnostic log lines. Every line of the run goes through `log_line` to the one process-wide sink,
// which `main` installs (standard error) after the command line is parsed.

#include <string_view>

// Receives one line as a NUL-terminated byte string.
using LogSink = void (*)(const char* line);

// Installs `sink` (an atomic exchange) and returns the one it replaced; null means no sink.
LogSink install_log_sink(LogSink sink);

// Hands `line` to the installed sink. A line that contains a NUL byte is dropped silently.
void log_line(std::string_view line);
