// Entry point: parse the command line, install the log sink, generate, write the envelope.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <optional>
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
#include "cli/write_all.h"

namespace {

constexpr int kStatusFailure = 1;
constexpr int kStatusUsage = 2;

// Log lines wait in this buffer; it is flushed before anything else is written (the error line,
// the envelope) and when the process ends, so standard error keeps the order of the calls.
LineBuffer g_log_lines{STDERR_FILENO, kLogBlock, {}};

// The log sink: each line, lossily decoded, on standard error with a line feed.
void print_log_line(const char* line) {
  if (line == nullptr) return;
  buffer_log_line(g_log_lines, line);
}

void flush_log_lines() { flush_lines(g_log_lines); }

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
  (void)write_all(STDERR_FILENO, message);
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe then fails the write (EPIPE) instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);

  const std::string program =
      program_name(argc > 0 && argv[0] != nullptr ? std::optional<std::string_view>(argv[0]) : std::nullopt);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedCommandLine command = parse_command_line(args);
  if (std::holds_alternative<HelpRequest>(command)) {
    (void)write_all(STDOUT_FILENO, help_text(program, stream_allows_styling(STDOUT_FILENO)));
    return 0;
  }
  if (const auto* error = std::get_if<ArgumentError>(&command)) {
    (void)write_all(STDERR_FILENO, argument_error_text(*error, program, stream_allows_styling(STDERR_FILENO)));
    return kStatusUsage;
  }

  std::atexit(flush_log_lines);
  g_previous_terminate = std::set_terminate(flush_then_terminate);
  install_log_sink(print_log_line);
  Result<GeneratedTexts> texts = generate(std::get<RunRequest>(command).path);
  if (!texts) {
    print_error(std::move(texts).error().message);
    return kStatusFailure;
  }
  flush_log_lines();
  if (const int error_number = write_envelope(STDOUT_FILENO, *texts)) {
    print_error(os_error_text(error_number));
    return kStatusFailure;
  }
  return 0;
}
