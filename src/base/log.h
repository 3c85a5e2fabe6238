#pragma once
// Diagnostic log lines. Every line of the run goes through `log_line` to the one process-wide sink,
// which `main` installs (standard error) after the command line is parsed.

#include <string>
#include <string_view>

// Receives one line as a NUL-terminated byte string.
using LogSink = void (*)(const char* line);

// Installs `sink` (an atomic exchange) and returns the one it replaced; null means no sink.
LogSink install_log_sink(LogSink sink);

// Hands `line` to the installed sink. A line that contains a NUL byte is dropped silently.
// The overloads only spare the copy where the text is NUL-terminated already; the schema line
// alone is tens of megabytes on a large package.
void log_line(std::string_view line);
void log_line(const std::string& line);
void log_line(const char* line);
