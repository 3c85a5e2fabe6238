#pragma once
// Log lines bound for a file descriptor, gathered in a buffer and written in large blocks: a large
// package logs hundreds of thousands of lines, and one write per line costs more than the run's
// own work. Blocks are written in order and hold whole lines, except around a line written in
// parts. Write errors are dropped: the buffer serves standard error, and a failing standard error
// has nowhere to be reported.

#include <cstddef>
#include <string>
#include <string_view>

// The block size for standard error.
inline constexpr std::size_t kLogBlock = 64 * 1024;

struct LineBuffer {
  int fd = -1;
  // A line that would take `pending` past this size is written after a flush; a line larger than
  // this is written directly.
  std::size_t capacity = kLogBlock;
  std::string pending;
};

// Adds `line` and a line feed; `line` is written as it is.
void buffer_line(LineBuffer& buffer, std::string_view line);

// Adds one log line as the log sink writes it: its bytes decoded as UTF-8 with each maximal
// invalid subsequence replaced by U+FFFD, then a line feed.
void buffer_log_line(LineBuffer& buffer, std::string_view bytes);

// Adds part of a line written in parts (no line feed; the caller ends the line with
// `buffer_line(buffer, "")`), as it is. A block may then end inside that line; a part of over half
// a block is written directly.
void buffer_part(LineBuffer& buffer, std::string_view part);

// Writes and empties `pending`.
void flush_lines(LineBuffer& buffer);
