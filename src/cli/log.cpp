/*
 * Forwards each line to one process-wide sink, which can be swapped atomically.
 */
#include "cli/log.h"

#include <atomic>
#include <string>

namespace {
std::atomic<LogSink> g_sink{nullptr};
}  // namespace

LogSink install_log_sink(LogSink sink) { return g_sink.exchange(sink); }

void log_line(std::string_view line) {
  LogSink sink = g_sink.load();
  if (sink == nullptr || line.find('\0') != std::string_view::npos) return;
  // A string view need not end in NUL, so the sink gets a terminated copy.
  const std::string copy(line);
  sink(copy.c_str());
}
