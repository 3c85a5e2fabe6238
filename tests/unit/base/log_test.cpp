/*
 * Installs capture functions as the log sinks, logs, restores the previous sinks and compares what
 * arrived. Lines holding a NUL byte are dropped. Parts reach the line sink only joined, at
 * end_log_line. When a part sink is installed, it sees each part, including empty ones, and then
 * the end mark.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Points at the current test's vector only while capture is installed. Capture is a plain
// function, so it can reach the vector only through this global.
std::vector<std::string>* g_received = nullptr;
void capture(const char* line) { g_received->push_back(line); }
}  // namespace

TEST(LogLine, LinesWithANulByteAreDroppedOthersPassWhole) {
  std::vector<std::string> received;
  g_received = &received;
  const LogSink previous = install_log_sink(capture);
  log_line("Found struct: A");
  log_line(std::string_view("bad\0line", 8));
  log_line("");
  log_line("Schema JSON:\n{}");
  install_log_sink(previous);
  g_received = nullptr;
  EXPECT_EQ(received, (std::vector<std::string>{"Found struct: A", "", "Schema JSON:\n{}"}));
}

namespace {
std::string* g_parts = nullptr;
void capture_part(std::string_view part, bool end) { *g_parts += end ? std::string("<end>") : "[" + std::string(part) + "]"; }
}  // namespace

TEST(LogLine, PartsGoToThePartSinkOrReachTheLineSinkWhole) {
  std::vector<std::string> received;
  g_received = &received;
  const LogSink previous = install_log_sink(capture);
  log_line_part("Schema JSON:\n");
  log_line_part("{");
  log_line_part("}");
  end_log_line();
  log_line("next");

  std::string parts;
  g_parts = &parts;
  const LogPartSink previous_parts = install_log_part_sink(capture_part);
  log_line_part("a");
  log_line_part("");
  log_line_part("b");
  end_log_line();
  install_log_part_sink(previous_parts);
  install_log_sink(previous);
  g_received = nullptr;
  g_parts = nullptr;
  EXPECT_EQ(received, (std::vector<std::string>{"Schema JSON:\n{}", "next"}));
  EXPECT_EQ(parts, "[a][][b]<end>");
}
