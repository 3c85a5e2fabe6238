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

// A line too long to hold whole (the schema text of a large package is tens of megabytes) is
// logged in parts: `log_line_part` for each part in order, then `end_log_line`. The part sink
// receives each part, then an empty part with `end` set. Parts are passed on as they are, so,
// joined, they must be what the line sink would write: valid UTF-8 without a NUL byte. Without a
// part sink, the parts are gathered and reach the line sink whole.
using LogPartSink = void (*)(std::string_view part, bool end);
LogPartSink install_log_part_sink(LogPartSink sink);
void log_line_part(std::string_view part);
void end_log_line();
