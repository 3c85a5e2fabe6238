// Entry point: parse the command line, install the log sink, generate, write the envelope.
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/envelope.h"
#include "cli/generate.h"
#include "cli/line_buffer.h"
#include "base/log.h"
#include "cli/read_source_file.h"
#include "cli/terminal_style.h"
#include "platform/environment.h"
#include "platform/os_error.h"
#include "platform/streams.h"

namespace {

constexpr int kStatusFailure = 1;
constexpr int kStatusUsage = 2;

// Log lines wait in this buffer; it is flushed before anything else is written (the error line,
// the envelope) and when the process ends, so standard error keeps the order of the calls.
LineBuffer g_log_lines{platform::kStandardError, kLogBlock, {}};

// The log sink: each line, lossily decoded, on standard error with a line feed.
void print_log_line(const char* line) {
  if (line == nullptr) return;
  buffer_log_line(g_log_lines, line);
}

// A line logged in parts (the schema text): the same bytes, a block at a time.
void print_log_part(std::string_view part, bool end) {
  if (end)
    buffer_line(g_log_lines, "");
  else
    buffer_part(g_log_lines, part);
}

void flush_log_lines() { flush_lines(g_log_lines); }

// The schema of a successful run, kept to the end of the process: its records are hundreds of
// thousands of small allocations, and freeing them one by one just before exit only costs time.
// Held through this pointer, they stay reachable, so leak checkers do not count them.
Schema* g_finished_schema = nullptr;

// An uncaught exception still leaves the lines logged so far on standard error.
std::terminate_handler g_previous_terminate = nullptr;
[[noreturn]] void flush_then_terminate() {
  flush_log_lines();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

// A failing standard error has nowhere to be reported, so its errors are dropped.
void print_error(std::string message) {
  flush_log_lines();
  message += '\n';
  (void)platform::write_all(platform::kStandardError, message);
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe then fails the write instead of ending the process; no line endings are translated.
  platform::prepare_standard_streams();

  const std::vector<std::string> command_line = platform::command_line(argc, argv);
  const std::string program =
      program_name(command_line.empty() ? std::nullopt : std::optional<std::string_view>(command_line[0]));
  const std::vector<std::string> args(command_line.begin() + (command_line.empty() ? 0 : 1), command_line.end());
  const ParsedCommandLine command = parse_command_line(args);
  if (std::holds_alternative<HelpRequest>(command)) {
    (void)platform::write_all(platform::kStandardOutput,
                              help_text(program, stream_allows_styling(platform::kStandardOutput)));
    return 0;
  }
  if (const auto* error = std::get_if<ArgumentError>(&command)) {
    (void)platform::write_all(platform::kStandardError,
                              argument_error_text(*error, program, stream_allows_styling(platform::kStandardError)));
    return kStatusUsage;
  }

  std::atexit(flush_log_lines);
  g_previous_terminate = std::set_terminate(flush_then_terminate);
  install_log_sink(print_log_line);
  install_log_part_sink(print_log_part);
  Result<Schema> schema = generate(std::get<RunRequest>(command).path);
  if (!schema) {
    print_error(std::move(schema).error().message);
    return kStatusFailure;
  }
  g_finished_schema = new Schema(std::move(*schema));
  flush_log_lines();
  if (const int error_number = write_envelope(platform::kStandardOutput, *g_finished_schema)) {
    print_error(platform::os_error_text(error_number));
    return kStatusFailure;
  }
  return 0;
}
