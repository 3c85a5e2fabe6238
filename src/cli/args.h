#pragma once
// The command line: one required positional PATH and the automatic -h/--help flag. Arguments are
// read left to right the way clap reads them, and help and error texts use clap's layout, so the
// first problem met (or a help flag met before any problem) ends the parse.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr std::string_view kCommandName = "kestrion-auto-schema";

// Run generation on `path`, the argument's bytes exactly as given (not necessarily UTF-8).
struct RunRequest {
  std::string path;
};

// -h or --help: print the help text on standard output, status 0.
struct HelpRequest {};

// A parse error: printed on standard error with status 2. `message` follows "error: ".
struct ArgumentError {
  std::string message;
  std::optional<std::string> tip;
  // Options named in the usage line before <PATH>: a suggested flag appears there, as in clap.
  std::string usage_options;
};

using ParsedCommandLine = std::variant<RunRequest, HelpRequest, ArgumentError>;

// `args` are the arguments after argument 0.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// The display name for usage lines: the file-name component of argument 0, or the command name
// when there is none or it is not valid UTF-8.
std::string program_name(std::optional<std::string_view> argument0);

// Texts ending with a line feed. `styled` adds clap's terminal styling (headings bold and
// underlined, "error:" bold red).
std::string help_text(std::string_view program, bool styled);
std::string argument_error_text(const ArgumentError& error, std::string_view program, bool styled);

// Jaro similarity of two UTF-8 texts, as clap's suggestions use it (a flag is suggested above 0.7).
double jaro_similarity(std::string_view a, std::string_view b);
