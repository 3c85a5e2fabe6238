#include "cli/envelope.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {
std::string read_back(int fd) {
  std::string out;
  char chunk[1 << 16];
  ssize_t n;
  ::lseek(fd, 0, SEEK_SET);
  while ((n = ::read(fd, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
  return out;
}
}  // namespace

TEST(Envelope, WrittenInBlocksMatchesTheWholeText) {
  // Texts of megabytes cross many slices and blocks, with escapes on every line.
  GeneratedTexts texts;
  for (int i = 0; i < 60000; ++i) texts.schema += "    \"Name\": \"f" + std::to_string(i) + "\\t\",\n";
  for (int i = 0; i < 30000; ++i) texts.document += "\x01 caf\xc3\xa9 \\ line " + std::to_string(i) + "\n";
  const std::string whole = write_envelope(texts);
  ASSERT_GT(whole.size(), std::size_t{2} << 20);

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(write_envelope(::fileno(file), texts), 0);
  EXPECT_TRUE(read_back(::fileno(file)) == whole);
  std::fclose(file);

#ifdef _WIN32
  constexpr int kBadStream = 6;  // ERROR_INVALID_HANDLE
#else
  constexpr int kBadStream = EBADF;
#endif
  EXPECT_EQ(write_envelope(-1, texts), kBadStream);
  EXPECT_EQ(write_envelope(-1, GeneratedTexts{}), kBadStream);
}
