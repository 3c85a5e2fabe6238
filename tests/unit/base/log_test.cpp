#include "base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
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
