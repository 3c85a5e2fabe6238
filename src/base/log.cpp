#include "base/log.h"

#include <atomic>
#include <cstring>
#include <string>

namespace {
std::atomic<LogSink> g_sink{nullptr};
std::atomic<LogPartSink> g_part_sink{nullptr};
// The parts of a line while no part sink is installed.
std::string g_gathered_parts;

// Lines up to this size are copied to the stack: most lines are a label and a name.
constexpr std::size_t kShortLine = 256;
}  // namespace

LogSink install_log_sink(LogSink sink) { return g_sink.exchange(sink); }

LogPartSink install_log_part_sink(LogPartSink sink) { return g_part_sink.exchange(sink); }

void log_line_part(std::string_view part) {
  if (const LogPartSink sink = g_part_sink.load())
    sink(part, false);
  else if (g_sink.load() != nullptr)
    g_gathered_parts.append(part);
}

void end_log_line() {
  if (const LogPartSink sink = g_part_sink.load()) {
    sink({}, true);
    return;
  }
  log_line(g_gathered_parts);
  std::string().swap(g_gathered_parts);
}

void log_line(std::string_view line) {
  const LogSink sink = g_sink.load();
  if (sink == nullptr || line.find('\0') != std::string_view::npos) return;
  if (line.size() < kShortLine) {
    char copy[kShortLine];
    std::memcpy(copy, line.data(), line.size());
    copy[line.size()] = '\0';
    sink(copy);
    return;
  }
  const std::string copy(line);
  sink(copy.c_str());
}

void log_line(const std::string& line) {
  const LogSink sink = g_sink.load();
  if (sink == nullptr || line.find('\0') != std::string::npos) return;
  sink(line.c_str());
}

void log_line(const char* line) {
  // A C string holds no NUL before its end.
  const LogSink sink = g_sink.load();
  if (sink == nullptr || line == nullptr) return;
  sink(line);
}
