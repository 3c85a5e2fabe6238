#include "cli/line_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
std::string file_contents(int fd) {
  std::string out;
  char chunk[4096];
  ssize_t n;
  ::lseek(fd, 0, SEEK_SET);
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
  return out;
}
}  // namespace

TEST(LineBuffer, KeepsOrderAcrossBlocksAndLargeLines) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  LineBuffer buffer{::fileno(file), 16, {}};
  buffer_line(buffer, "one");
  buffer_line(buffer, "two");
  EXPECT_EQ(file_contents(buffer.fd), "");  // gathered, not yet written
  buffer_line(buffer, "three lines");       // does not fit: the first block is written before it
  EXPECT_EQ(file_contents(buffer.fd), "one\ntwo\n");
  const std::string large(40, 'x');
  buffer_line(buffer, large);  // larger than a block: written directly, after what was pending
  EXPECT_EQ(file_contents(buffer.fd), "one\ntwo\nthree lines\n" + large);
  buffer_log_line(buffer, "bad \xff\xc3 end");
  buffer_line(buffer, "");
  flush_lines(buffer);
  EXPECT_EQ(buffer.pending, "");
  EXPECT_EQ(file_contents(buffer.fd),
            "one\ntwo\nthree lines\n" + large + "\nbad \xef\xbf\xbd\xef\xbf\xbd end\n\n");
  std::fclose(file);
}

TEST(LineBuffer, LineInPartsKeepsItsPlaceAndBytes) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  LineBuffer buffer{::fileno(file), 32, {}};
  buffer_line(buffer, "one");
  buffer_part(buffer, "Schema ");
  buffer_part(buffer, "JSON:\n{");
  EXPECT_EQ(file_contents(buffer.fd), "");  // a block may end inside the line
  const std::string large(40, 'x');
  buffer_part(buffer, large);  // over half a block: written directly, after what was pending
  EXPECT_EQ(file_contents(buffer.fd), "one\nSchema JSON:\n{" + large);
  buffer_part(buffer, "}");
  buffer_line(buffer, "");
  buffer_line(buffer, "two");
  flush_lines(buffer);
  EXPECT_EQ(file_contents(buffer.fd), "one\nSchema JSON:\n{" + large + "}\ntwo\n");
  std::fclose(file);
}
